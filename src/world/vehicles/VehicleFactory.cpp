/*
 * Builds the big and small vehicles and hands them out from one pool per size. A pool is made at
 * the first request for its size, from the template the config names or else from the built-in
 * one. Take then gives the vehicle its tuning, parent and place and leaves it idle; it does not
 * drive until its Init is called. Handles to the vehicles handed out are kept so that Dispose can
 * cut them loose from their pools.
 */
#include "world/vehicles/VehicleFactory.h"

#include "frame/config/MainConfigLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateLibrary.h"
#include "world/vehicles/VehicleModels.h"
#include "world/vehicles/VehiclePart.h"
#include "world/vehicles/VehicleView.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace Game::Runtime::Gameplay::World {

namespace {

// The order here is the order of the entries in the view's _models. A family left out gets no
// model on either size.
constexpr Data::VehiclesType Families[] = {Data::VehiclesType::URBAN, Data::VehiclesType::FIELD,
                                           Data::VehiclesType::SNOW, Data::VehiclesType::ASIAN,
                                           Data::VehiclesType::MINECRAFT, Data::VehiclesType::BACK_TO_SCHOOL};

// A look is the same for every vehicle of its size and family: built once, its meshes shared by
// all of them (each renderer keeps its own material, so a paint stays with its vehicle).
struct SharedLook {
    struct Part {
        std::shared_ptr<Engine::Mesh> Mesh;
        glm::vec3 Center, Size;
    };
    std::shared_ptr<Engine::Mesh> Body, Details;
    std::vector<Part> Parts;
};

// Keyed by size and family, so two sizes and six families make at most twelve looks. The returned
// reference stays good while later looks are added, because a std::map does not move its elements.
const SharedLook& LookOf(bool big, Data::VehiclesType family) {
    static std::map<std::pair<bool, Data::VehiclesType>, SharedLook> looks;
    auto [it, added] = looks.try_emplace({big, family});
    if (added) {
        auto look = big ? VehicleModels::Big(family) : VehicleModels::Small(family);
        it->second.Body = std::make_shared<Engine::Mesh>(std::move(look.Body));
        it->second.Details = std::make_shared<Engine::Mesh>(std::move(look.Details));
        for (auto& loose : look.Parts)
            it->second.Parts.push_back({std::make_shared<Engine::Mesh>(std::move(loose.Mesh)), loose.Center, loose.Size});
    }
    return it->second;
}

// Makes one vehicle that carries the models of all the families, each switched off, and lists them
// in the view together with the renderer that takes the paint. Changing the look therefore needs
// no new objects when a pooled vehicle is used again.
void BuildVehicle(Engine::GameObject& root, bool big) {
    auto& collider = root.AddComponent<Engine::BoxCollider>();
    collider.Size = big ? glm::vec3(2.4f, 2.8f, 5.0f) : glm::vec3(2.1f, 1.8f, 4.6f);
    // Raised by half its height so that the box stands on the root's origin: the big one is 2.8
    // high, its centre lies at 1.4 and its underside at 0.
    collider.Center = {0.0f, collider.Size.y / 2.0f, 0.0f};
    collider.IsTrigger = true;
    collider.SetEnabled(false);
    auto& view = root.AddComponent<VehicleView>();
    for (auto family : Families) {
        const SharedLook& look = LookOf(big, family);
        auto& model = Engine::GameObject::Create(Engine::EnumName(family), &root.transform());
        auto& body = Engine::GameObject::Create("Body", &model.transform());
        auto& paint = body.AddComponent<Engine::MeshRenderer>(look.Body, Engine::Material{});
        auto& details = Engine::GameObject::Create("Details", &model.transform());
        details.AddComponent<Engine::MeshRenderer>(look.Details, Engine::Material{});
        for (const auto& loose : look.Parts) {
            auto& part = Engine::GameObject::Create("Part", &model.transform());
            part.transform().SetLocalPosition(loose.Center);
            part.AddComponent<Engine::MeshRenderer>(loose.Mesh, Engine::Material{});
            auto& box = part.AddComponent<Engine::BoxCollider>();
            box.Size = loose.Size;
            auto& body = part.AddComponent<Engine::Rigidbody>();
            body.Mass = 1.0f;
            // Kinematic, so forces and gravity leave the part in its place on the model until its
            // physics is switched on after a hit.
            body.IsKinematic = true;
            part.AddComponent<VehiclePart>();
        }
        model.SetActive(false);
        view._models.push_back({&model, &paint, family});
    }
    // Added last, when the collider, view and parts that its Awake looks up are already there.
    root.AddComponent<VehicleController>();
}

}  // namespace

VehicleFactory::VehicleFactory(const Data::Configs::MainConfig& config, Services::Factories::Factory& factory,
                               Engine::TemplateLibrary& library)
    : _config(config.Factory), _factory(factory), _library(library) {
    // A record that fails to load is not fatal: _vehicleConfig keeps its defaults and the warning
    // gives the reason.
    std::string error;
    auto record = Data::Configs::MainConfigLoader::LoadRecord<Data::Configs::VehicleConfig>(
        "config/scene/vehicle.json", [](std::string_view path) { return Engine::Resources::LoadText(path); }, &error);
    if (record)
        _vehicleConfig = *record;
    else
        Engine::Log::Warning("[VehicleFactory] No vehicle tuning ({}); vehicles drive with the defaults", error);
}

void VehicleFactory::Register(Engine::TemplateLibrary& library) {
    library.Add(BigTemplateName, BigTemplate());
    library.Add(SmallTemplateName, SmallTemplate());
}

Engine::ObjectTemplate VehicleFactory::BigTemplate() {
    return Engine::ObjectTemplate("VehicleBig", [](Engine::GameObject& root) { BuildVehicle(root, true); });
}

Engine::ObjectTemplate VehicleFactory::SmallTemplate() {
    return Engine::ObjectTemplate("VehicleSmall", [](Engine::GameObject& root) { BuildVehicle(root, false); });
}

VehicleController* VehicleFactory::GetBigVehicle(const glm::vec3& position, const glm::quat& rotation) {
    return Take(_poolBig, _config.VehicleBigPrefab, BIG_POOL_NAME, true, position, rotation);
}

VehicleController* VehicleFactory::GetSmallVehicle(const glm::vec3& position, const glm::quat& rotation) {
    return Take(_poolSmall, _config.VehicleSmallPrefab, SMALL_POOL_NAME, false, position, rotation);
}

VehicleController* VehicleFactory::Take(std::unique_ptr<Pool>& pool, const std::string& prefab, const char* poolName,
                                        bool big, const glm::vec3& position, const glm::quat& rotation) {
    // The template is looked up once per pool. One added to the library after the first request
    // for that size changes nothing, and a missing one is warned of when the pool is made, not for
    // each vehicle.
    if (!pool) {
        const auto* source = _library.Find(prefab);
        if (!source) {
            Engine::Log::Warning("[VehicleFactory] No vehicle template '{}'; the built-in one drives instead", prefab);
            pool = std::make_unique<Pool>(big ? BigTemplate() : SmallTemplate(), poolName, _factory);
        } else {
            pool = std::make_unique<Pool>(*source, poolName, _factory);
        }
    }
    VehicleController* vehicle = pool->Get();
    if (!vehicle) return nullptr;
    // Copied at each handing out, so changes made to a vehicle's own tuning during its last ride
    // do not carry over.
    vehicle->_config = _vehicleConfig;
    if (auto* container = _worldContainer.Get()) vehicle->transform().SetParent(&container->transform(), true);
    // Placed after the change of parent, so the requested pose is the one that stands. It also
    // undoes the sinking of a vehicle that was hit on its last ride.
    vehicle->transform().SetPositionAndRotation(position, rotation);
    vehicle->PreInit();
    // A pooled vehicle comes through here many times but is listed once: three rides of the same
    // one leave a single handle. Handles stay listed after a reclaim, until Dispose.
    if (std::find(_handedOut.begin(), _handedOut.end(), Engine::Handle<VehicleController>(vehicle)) == _handedOut.end())
        _handedOut.emplace_back(vehicle);
    return vehicle;
}

// The links to the pools are cut before the pools are cleared. A vehicle still flying off then
// finds no pool in Reclaim and destroys its own object. Handles whose vehicle has already gone are
// skipped.
void VehicleFactory::Dispose() {
    // Vehicles still out (driving, or flying off after a hit) must not reach a pool that is gone.
    for (auto& handle : _handedOut)
        if (auto* vehicle = handle.Get()) vehicle->ForgetPool();
    _handedOut.clear();
    if (_poolBig) _poolBig->Clear();
    if (_poolSmall) _poolSmall->Clear();
}

}  // namespace Game::Runtime::Gameplay::World
