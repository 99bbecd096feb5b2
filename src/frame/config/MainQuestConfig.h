#pragma once
// One main quest of a location's list. The list holds records of different kinds; in data each
// entry names its kind in "$type" (the record's class name) and MainQuestConfigRegistry makes it.
#include "frame/config/ConfigRecord.h"
#include "frame/types/MainQuestType.h"

#include <memory>
#include <string_view>

// Fields of a record that derives from another record: the base's fields come first.
#define RAILTRIP_DERIVED_FIELDS(Type, Base, ...)                     \
    static constexpr std::string_view RecordName() { return #Type; } \
    template <class Visitor>                                         \
    void VisitFields(Visitor&& visit) {                              \
        Base::VisitFields(visit);                                    \
        auto& self = *this;                                          \
        RT_FOR_EACH(RT_VISIT_FIELD, self, __VA_ARGS__)               \
    }                                                                \
    template <class Visitor>                                         \
    void VisitFields(Visitor&& visit) const {                        \
        Base::VisitFields(visit);                                    \
        auto& self = *this;                                          \
        RT_FOR_EACH(RT_VISIT_FIELD, self, __VA_ARGS__)               \
    }

namespace Game::Runtime::Data::Configs {

struct MainQuestConfig {
    std::string id;
    SpriteRef Icon;
    int32_t CoinRewardAmount = 100;
    std::string Description;

    virtual ~MainQuestConfig() = default;
    virtual MainQuestType Type() const = 0;

    // The "$type" of the record in data.
    virtual std::string_view KindName() const = 0;
    // All fields of the concrete record, "$type" first.
    virtual Engine::Json::Value WriteJson() const = 0;
    // Fills the concrete record's fields; "$type" is not a field.
    virtual void ReadJson(const Engine::Json::Value& json, const Engine::Json::ReadOptions& options) = 0;

    RAILTRIP_FIELDS(MainQuestConfig, id, Icon, CoinRewardAmount, Description)
};

using MainQuestConfigPtr = std::shared_ptr<MainQuestConfig>;

// Gives a concrete kind its reading and writing from its own field list; the side quest kinds
// use it over their own base.
template <class Self, class Base = MainQuestConfig>
struct MainQuestKind : Base {
    std::string_view KindName() const override { return Self::RecordName(); }
    Engine::Json::Value WriteJson() const override {
        Engine::Json::Value out = Engine::Json::Value::object();
        out["$type"] = std::string(Self::RecordName());
        const Engine::Json::Value fields = Engine::Json::ToJson(static_cast<const Self&>(*this));
        for (auto it = fields.begin(); it != fields.end(); ++it) out[it.key()] = it.value();
        return out;
    }
    void ReadJson(const Engine::Json::Value& json, const Engine::Json::ReadOptions& options) override {
        Engine::Json::Value fields = json;
        if (fields.is_object()) fields.erase("$type");
        Engine::Json::Populate(static_cast<Self&>(*this), fields, options);
    }
};

}  // namespace Game::Runtime::Data::Configs

template <>
struct Engine::Json::Adapter<Game::Runtime::Data::Configs::MainQuestConfigPtr> {
    static Value ToJson(const Game::Runtime::Data::Configs::MainQuestConfigPtr& value);
    static void Populate(Game::Runtime::Data::Configs::MainQuestConfigPtr& target, const Value& json,
                         const ReadOptions& options);
};
