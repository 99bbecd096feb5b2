/*
 * Builds store receipts as nested JSON text and checks what IapUtils reads from them and whether
 * it accepts them for a purchase. Receipt wraps a purchase record the way both tests need it, and
 * each test changes one part at a time. Reading yields an order id and a token, or two empty
 * strings and one warning when the text can't be read.
 */
#include "economy/store/IapUtils.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace EconomyTest {
namespace {

using Game::Runtime::Services::Economy::IapUtils;

// A unified receipt of a Play purchase: the purchase record is JSON text in the payload's JSON text.
std::string Receipt(const std::string& transaction, const std::string& purchaseJson) {
    // A quote in the record sits two JSON levels deep, so it becomes three backslashes and a
    // quote. Parsing the receipt leaves one backslash and the quote, and parsing the payload
    // leaves the bare quote. Backslashes in the record aren't escaped, so pass records without
    // them.
    std::string escaped;
    for (char c : purchaseJson) escaped += c == '"' ? std::string("\\\\\\\"") : std::string(1, c);
    return R"({"Store":"GooglePlay","TransactionID":")" + transaction + R"(","Payload":"{\"json\":\")" + escaped +
           R"(\",\"signature\":\"ab12\"}"})";
}

TEST(IapUtils, ReadsTheOrderIdFromThePurchaseRecordAndTheTokenFromTheTransaction) {
    const std::string good = Receipt("tok-1", R"({"orderId":"GPA.1","productId":"gems_pack_1","purchaseToken":"tok-1"})");
    struct Case {
        std::string receipt;
        const char* orderId;
        const char* token;
        size_t warnings;
    };
    for (const auto& [receipt, orderId, token, warnings] : std::initializer_list<Case>{
             {good, "GPA.1", "tok-1", 0},
             // Other members are ignored; a record without an order id still gives the token.
             {Receipt("tok-2", R"({"productId":"no_ads","purchaseToken":"tok-2","extra":1})"), "", "tok-2", 0},
             {"", "", "", 0},
             {"not json at all", "", "", 1},
             {R"([1,2,3])", "", "", 1},
             // The payload as an object, not as text, is not the store's shape.
             {R"({"TransactionID":"t","Payload":{"json":"{\"orderId\":\"GPA.2\"}"}})", "", "", 1},
             {R"({"TransactionID":"t","Payload":"{\"signature\":\"x\"}"})", "", "", 1},
             {R"({"TransactionID":"t","Payload":"{\"json\":\"{broken\"}"})", "", "", 1},
             {R"({"TransactionID":"t","Payload":"not json"})", "", "", 1},
             {std::string(20000, ' '), "", "", 1},
         }) {
        // A new capture for each case keeps one case's warnings out of the next count.
        Engine::LogCapture log;
        const auto info = IapUtils::GetIapInfo(receipt);
        EXPECT_EQ(info.OrderId, orderId) << receipt.substr(0, 80);
        EXPECT_EQ(info.PurchaseToken, token) << receipt.substr(0, 80);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), warnings) << receipt.substr(0, 80);
        // The receipt whose payload is an object holds an order id and causes a warning, so a
        // warning that quoted the receipt would fail here.
        for (const auto& entry : log.Entries()) EXPECT_EQ(entry.Text.find("GPA"), std::string::npos) << entry.Text;
    }
}

TEST(IapUtils, AReceiptMatchesOnlyItsOwnProductAndTransaction) {
    const std::string receipt = Receipt("tok-1", R"({"orderId":"GPA.1","productId":"gems_pack_1","purchaseToken":"tok-1"})");
    EXPECT_TRUE(IapUtils::ReceiptMatches(receipt, "gems_pack_1", "tok-1"));
    EXPECT_FALSE(IapUtils::ReceiptMatches(receipt, "gems_pack_2", "tok-1"));
    EXPECT_FALSE(IapUtils::ReceiptMatches(receipt, "gems_pack_1", "tok-9"));
    EXPECT_FALSE(IapUtils::ReceiptMatches(receipt, "gems_pack_1", ""));
    // The outer transaction id is tok-1 here too, but the record has no purchaseToken, and that
    // alone must refuse the match.
    EXPECT_FALSE(IapUtils::ReceiptMatches(Receipt("tok-1", R"({"orderId":"GPA.1","productId":"gems_pack_1"})"),
                                          "gems_pack_1", "tok-1"));
    EXPECT_FALSE(IapUtils::ReceiptMatches("garbage", "gems_pack_1", "tok-1"));
}

}  // namespace
}  // namespace EconomyTest
