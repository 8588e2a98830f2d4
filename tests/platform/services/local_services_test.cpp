/*
 * Drives the local services through purchases, fetches, restarts and damaged or blocked files, and
 * checks what the game hears and what stays on disk. Tests on the fixture share its engine:
 * RestartEngine makes the services read their kept state anew, and Step runs the frames in which
 * pending answers arrive. The others make an Engine or a Journal of their own in a temporary
 * folder. Where the rights on files matter, the work runs through RunAsOrdinaryUser or
 * RunWithFixedFile and hands its result back in a file named "seen", which the test reads
 * afterwards. The tests of damaged state mostly follow one pattern: write a file with one field
 * changed, restart, and compare a short text with the expected one.
 */
#include "platform/services/local/local_services.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "base/console.h"
#include "base/format.h"
#include "base/text.h"
#include "harness/engine_fixture.h"
#include "harness/test_files.h"
#include "platform/device/device.h"
#include "platform/render/bitmap.h"

namespace platform {
namespace {

using std::filesystem::perms;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The warnings written while it lives, one a line.
struct WarningsHeard {
    // The event belongs to the console and outlives this object, so the destructor must take the
    // listener off again, or a later warning would be written into a string that is gone.
    WarningsHeard() { Console::lineWritten().Add(listen); }
    ~WarningsHeard() { Console::lineWritten().Remove(listen); }
    // The listener captures `this`, so a copy would hold one that still writes into the object it
    // was copied from.
    WarningsHeard(const WarningsHeard&) = delete;
    WarningsHeard& operator=(const WarningsHeard&) = delete;

    std::string lines;
    // Kept as a member so that Add and Remove are given the same handler.
    const Event<LogLevel, std::string_view>::Handler listen = [this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) {
            lines += Concat(line, "\n");
        }
    };
};

/// `record` with `key` given the JSON `value`, or left out where `value` is null. A value that begins with "+" is
/// added as a second member of that name, after the first.
Json With(const Json& record, std::string_view key, const char* value) {
    // The members go through a list because a list can hold one name twice: with "+4" a count of 3
    // stays in its place and a second count of 4 follows at the end. A plain value only replaces,
    // so a key that the record lacks is not added by it.
    Json::Members members;
    const bool isAdded = value && value[0] == '+';
    for (const auto& member : record.members()) {
        if (member.first != key || isAdded) {
            members.push_back(member);
        } else if (value) {
            members.emplace_back(member.first, Json::Parse(value));
        }
    }
    if (isAdded) {
        // The first character is the plus sign, which is no part of the JSON.
        members.emplace_back(key, Json::Parse(value + 1));
    }
    return Json::Record(std::move(members));
}

class ServicesTest : public EngineFixture {
protected:
    // Gives the local services with their own controls, such as the mode of answering, next to the
    // interfaces that the game sees. They are asked of the engine at each call, so they are those
    // of the engine after a restart.
    LocalServices& services() { return engine().Get<LocalServices>(); }

    // Keeps the order of the journal, so the last entry is the latest event.
    std::vector<std::string> JournalEvents(std::string_view service) {
        std::vector<std::string> events;
        for (const Json& record : services().ByName(service).journal().Read()) {
            events.push_back(record["event"].AsString());
        }
        return events;
    }
};

// Writes down what the store tells it as single words, in one list, so that a test can check the
// order of different calls at once.
class Shopper final : public IStoreListener {
public:
    void OnInitialized() override { heard.push_back("initialized"); }
    void OnInitializeFailed(InitializationFailureReason reason) override { heard.push_back(EnumName(reason)); }
    void OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason reason) override {
        heard.push_back(EnumName(reason));
    }
    // Answering Pending leaves the purchase open until a test confirms it, which is what makes the
    // store deliver it again after a restart.
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        heard.push_back(product.definition.id);
        transactions.push_back(product.transactionId);
        return PurchaseProcessingResult::Pending;
    }

    std::vector<std::string> heard;
    std::vector<std::string> transactions;
};

class StoreTest : public ServicesTest {
protected:
    LocalStore& store() { return services().store(); }

    // Starts the store as a new run of the game would, with the record of purchases still on disk.
    void Start(std::vector<ProductDefinition> catalog = {{"coins"}}) {
        RestartEngine();
        // Only `heard` is emptied. `transactions` goes on growing over the restarts, so a test can
        // compare the ids of several deliveries.
        _shopper->heard.clear();
        store().Initialize(_shopper, std::move(catalog));
        // The frames let the answer to Initialize arrive, and after it any purchase still pending.
        Step(2);
    }

    // The product must be one that the store already knows, as the result of FindProduct is used
    // at once.
    void Buy(std::string_view id) {
        store().InitiatePurchase(*store().FindProduct(id));
        Step();
    }

    Ref<Shopper> _shopper = Make<Shopper>();
};

TEST_F(StoreTest, APurchaseIsDeliveredAfterEveryRestartUntilItIsConfirmed) {
    Start();
    Buy("coins");
    // The first purchase is still unconfirmed, so a second one of the same product is refused and
    // makes no new transaction.
    Buy("coins");
    EXPECT_THAT(_shopper->heard, ElementsAre("initialized", "coins", "ExistingPurchasePending"));

    // With an empty catalog the pending purchase belongs to no known product. It waits until
    // FetchAdditionalProducts names "coins" and is then delivered.
    Start({});
    store().FetchAdditionalProducts({{"coins"}}, {}, {});
    Step(2);
    EXPECT_THAT(_shopper->heard, ElementsAre("initialized", "coins"));

    Start();
    EXPECT_THAT(_shopper->heard, ElementsAre("initialized", "coins"));
    store().ConfirmPendingPurchase(*store().FindProduct("coins"));

    Start();
    EXPECT_THAT(_shopper->heard, ElementsAre("initialized"));
    Buy("coins");
    const std::string first = _shopper->transactions.at(0);
    // The first three are deliveries of one purchase: when it was bought, after the product was
    // fetched, and after the next restart. The last was bought after the confirmation and needs an
    // id of its own.
    EXPECT_THAT(_shopper->transactions, ElementsAre(first, first, first, testing::Ne(first)));
}

// A record that may not be replaced, in each way that it may be here, keeps a purchase from being charged, and is told
// as the record's own fault, since its folder takes writes.
TEST(LocalStore, ARecordThatMayNotBeReplacedIsTheFilesFault) {
    // Without a single way the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(FixedFileWays().empty()) << "No file can be kept from being replaced here";
    const TempFolder root;
    // `seen` lies outside `data`, so emptying the data folder for the next case does not touch it.
    const Path data = root / "data", record = data / "Services/store.json", seen = root / "seen";
    // Buys coins, confirmed at once when `isConfirmed`, and writes down what the shopper heard and the fault told.
    const auto buy = [&](bool isConfirmed) {
        // Each call has its own engine, so the second purchase starts from the record that the
        // first left on disk.
        Engine engine({.dataFolder = data});
        LocalStore& store = engine.Get<LocalServices>().store();
        const Ref<Shopper> shopper = Make<Shopper>();
        store.Initialize(shopper, {{"coins"}});
        engine.Step();
        engine.Step();
        store.InitiatePurchase(*store.FindProduct("coins"));
        engine.Step();
        if (isConfirmed) {
            store.ConfirmPendingPurchase(*store.FindProduct("coins"));
        }
        WriteFile(seen, Concat(Join(shopper->heard, " "), " | ", KindAndPlace(store.fault())));
    };
    for (const FixedFile way : FixedFileWays()) {
        remove_all(data);
        // The purchase is confirmed here, so nothing is pending in the record and the next run
        // starts with no delivery.
        EXPECT_TRUE(RunAsOrdinaryUser(root.path(), [&] { buy(true); })) << Describe(way);
        EXPECT_EQ(ReadFile(seen), "initialized coins | " + KindAndPlace({})) << Describe(way);
        const std::string before = ReadFile(record);
        EXPECT_TRUE(RunWithFixedFile(way, root.path(), record, [&] { buy(false); })) << Describe(way);
        // The shopper hears Unknown and not "coins": a purchase that cannot be written down must
        // not be delivered, as a restart would know nothing of it.
        EXPECT_EQ(ReadFile(seen), "initialized Unknown | " + KindAndPlace({LocalFault::Kind::UnwritableFile, record}))
            << Describe(way);
        EXPECT_EQ(ReadFile(record), before) << Describe(way);
    }
}

// Every field of the record of purchases, each given what the store never writes there. A record that holds one is
// left as it is, and the store is unavailable until it is mended; what is missing or null reads as none.
TEST_F(StoreTest, ADamagedRecordOfPurchasesIsLeftAsItIs) {
    const Path file = CurrentDevice().persistentDataPath() / "Services/store.json";
    // "coins" is in the catalog that Start uses by default, so this record leads to one redelivery
    // right after "initialized".
    const Json record = Json::Parse(R"({"transactionCount": 3, "pending": {"coins": "local-1-3"}})");
    const std::vector<std::string> redelivered = {"initialized", "coins"}, none = {"initialized"},
                                   unavailable = {"PurchasingUnavailable"};
    // 2147483647 is the largest 32-bit count and leaves no number for a next transaction, so it is
    // refused like 3000000000, which does not fit at all. A pending product that is not in the
    // catalog is no damage; it is only not delivered. An empty list reads as no purchases, while a
    // list with something in it is refused.
    const struct {
        const char* field;
        const char* value;
        std::vector<std::string> expected;
    } cases[] = {
        {"transactionCount", R"("3")", unavailable},
        {"transactionCount", "3.5", unavailable},
        {"transactionCount", "true", unavailable},
        {"transactionCount", "-1", unavailable},
        {"transactionCount", "2147483647", unavailable},
        {"transactionCount", "3000000000", unavailable},
        {"transactionCount", "null", redelivered},
        {"transactionCount", nullptr, redelivered},
        {"transactionCount", "+4", redelivered},
        {"pending", R"(["coins"])", unavailable},
        {"pending", R"({"coins": 5})", unavailable},
        {"pending", R"({"coins": ""})", unavailable},
        {"pending", R"({"coins": null})", unavailable},
        {"pending", R"("coins")", unavailable},
        {"pending", R"({"withdrawn": "local-1-2"})", none},
        {"pending", "[]", none},
        {"pending", nullptr, none},
    };
    WriteFile(file, record.ToString());
    Start();
    // The unchanged record has to work first, so that each failure below comes from the one field
    // that was changed.
    EXPECT_EQ(_shopper->heard, redelivered);
    for (const auto& [field, value, expected] : cases) {
        WriteFile(file, With(record, field, value).ToString());
        Start();
        EXPECT_EQ(_shopper->heard, expected) << field << " " << (value ? value : "missing");
    }
    // The last text holds a lone \xc3, which begins a two-byte letter in UTF-8, and breaks off
    // right after that name.
    for (const auto& [whole, expected] :
         {std::pair("[]", none), {"7", unavailable}, {"{\"pending\": {\"\xc3\"", unavailable}}) {
        WriteFile(file, whole);
        Start();
        EXPECT_EQ(_shopper->heard, expected) << whole;
    }
    // Of two transactions of one product the later is the one redelivered.
    WriteFile(file, R"({"transactionCount": 3, "pending": {"coins": "local-1-2", "coins": "local-1-3"}})");
    Start();
    EXPECT_EQ(_shopper->transactions.back(), "local-1-3");
}

TEST_F(StoreTest, PricesComeFromThePack) {
    // Prices are in hundredths, so 1005 is shown as €10.05. A price of 0 takes the product off
    // sale, and buying it then fails as unavailable.
    WriteFile(CurrentDevice().streamingAssetsPath() / "Store/prices.json",
              R"({"currency": "EUR", "symbol": "€", "prices": {"coins": 1005, "withdrawn": 0}})");
    Start({{"coins"}, {"withdrawn"}});

    const StoreProduct& coins = *store().FindProduct("coins");
    EXPECT_EQ(Concat(coins.priceHundredths, " ", coins.isoCurrencyCode, " ", coins.localizedPriceString),
              "1005 EUR €10.05");
    Buy("withdrawn");
    EXPECT_EQ(_shopper->heard.back(), "ProductUnavailable");
}

// Every field of the price list, each in the forms that a damaged or edited list may hold: a list with any field that
// cannot be a price, a currency or a symbol is refused whole, with a warning that names the file, and every product
// keeps the price of a product that it does not list.
TEST_F(StoreTest, APriceListWithAnyFieldOfAnotherFormIsRefusedWhole) {
    // What a product costs that no list names, in the currency and with the symbol used when the
    // list gives none.
    constexpr std::string_view kUnlisted = "199 USD $1.99 on sale";
    // The arguments are pasted in as raw JSON, so a case can slip in a second member, as the one
    // with "currency": "GBP" after "EUR" does.
    const auto list = [](std::string_view currency, std::string_view prices) {
        return Concat(R"({"currency": )", currency, R"(, "symbol": "€", "prices": )", prices, "}");
    };
    // In many cases "gems" has a good price of 5 beside a bad one for "coins", which shows that
    // one bad entry costs the whole list. A null currency counts as missing and gives USD, while
    // the symbol of the list still holds. 1005.0 is accepted since it is a whole number, and 10.05
    // is not.
    const struct {
        std::string text;
        /// The price of "coins", its currency and its text, and whether it is on sale.
        std::string_view offer;
    } cases[] = {
        {list(R"("EUR")", R"({"coins": 1005})"), "1005 EUR €10.05 on sale"},
        {list(R"("EUR")", R"({"coins": 0})"), "0 EUR €0.00 withdrawn"},
        {list(R"("EUR")", R"({"gems": 1005})"), "199 EUR €1.99 on sale"},
        {list(R"("EUR")", R"({"coins": 7, "gems": 1005})"), "7 EUR €0.07 on sale"},
        {R"({"prices": {"coins": 1005}})", "1005 USD $10.05 on sale"},
        {R"({"currency": "EUR", "symbol": "", "prices": {"coins": 1005}})", "1005 EUR 10.05 on sale"},
        {"", kUnlisted},
        {"{", kUnlisted},
        {"[]", kUnlisted},
        {"1005", kUnlisted},
        {"\"coins\"", kUnlisted},
        // The currency.
        {list("978", R"({"coins": 1005})"), kUnlisted},
        {list(R"("")", R"({"coins": 1005})"), kUnlisted},
        {list(R"("eur")", R"({"coins": 1005})"), kUnlisted},
        {list(R"("EURO")", R"({"coins": 1005})"), kUnlisted},
        {list(R"("E\u0000R")", R"({"coins": 1005})"), kUnlisted},
        {list("null", R"({"coins": 1005})"), "1005 USD €10.05 on sale"},
        {list(R"("EUR", "currency": "GBP")", R"({"coins": 1005})"), kUnlisted},
        // The symbol.
        {R"({"symbol": 1, "prices": {"coins": 1005}})", kUnlisted},
        {R"({"symbol": ["$"], "prices": {"coins": 1005}})", kUnlisted},
        {"{\"symbol\": \"\xff\", \"prices\": {\"coins\": 1005}}", kUnlisted},
        // The prices.
        {list(R"("EUR")", "null"), "199 EUR €1.99 on sale"},
        {list(R"("EUR")", "[1005]"), kUnlisted},
        {list(R"("EUR")", "1005"), kUnlisted},
        {list(R"("EUR")", R"({"gems": 5, "coins": "1005"})"), kUnlisted},
        {list(R"("EUR")", R"({"gems": 5, "coins": 10.05})"), kUnlisted},
        {list(R"("EUR")", R"({"gems": 5, "coins": 1005.0})"), "1005 EUR €10.05 on sale"},
        {list(R"("EUR")", R"({"gems": 5, "coins": -1005})"), kUnlisted},
        {list(R"("EUR")", R"({"gems": 5, "coins": 1e12})"), kUnlisted},
        {list(R"("EUR")", R"({"gems": 5, "coins": 99999999999999999999999})"), kUnlisted},
        {list(R"("EUR")", R"({"gems": 5, "coins": null})"), kUnlisted},
        {list(R"("EUR")", R"({"gems": 5, "coins": true})"), kUnlisted},
        {list(R"("EUR")", R"({"coins": 1005, "coins": 5})"), kUnlisted},
        {list(R"("EUR")", R"({"coins": 1005, "": 5})"), kUnlisted},
    };
    const Path file = CurrentDevice().streamingAssetsPath() / "Store/prices.json";
    for (const auto& [text, offer] : cases) {
        WriteFile(file, text);
        // It has to listen before Start, as the warning is expected while the store reads its
        // list. Each case gets a new one, so no warning carries over.
        const WarningsHeard warnings;
        Start({{"coins"}, {"gems"}});
        const StoreProduct& coins = *store().FindProduct("coins");
        EXPECT_EQ(Concat(coins.priceHundredths, " ", coins.isoCurrencyCode, " ", coins.localizedPriceString,
                         coins.availableToPurchase ? " on sale" : " withdrawn"),
                  offer)
            << text;
        // No accepted list in the cases yields this exact offer, so the offer alone tells whether
        // a refusal is expected.
        const bool isRefused = offer == kUnlisted;
        // Checks both ways: a refused list must be named in a warning, and an accepted one must
        // not be.
        EXPECT_EQ(warnings.lines.find(file.string()) != std::string::npos, isRefused) << text << warnings.lines;
        if (isRefused) {
            // 199 rather than the 5 that the text gives for "gems" shows that the good entry was
            // dropped along with the bad one.
            EXPECT_EQ(store().FindProduct("gems")->priceHundredths, 199) << text;
        }
    }
}

TEST_F(StoreTest, AStalledAnswerIsGivenInTheModeThatFollows) {
    Start();
    // While stalled, the purchase gets neither a delivery nor a failure, even after ten frames.
    store().setMode(ServiceMode::Stall);
    Buy("coins");
    Step(10);
    EXPECT_THAT(_shopper->heard, ElementsAre("initialized"));

    store().setMode(ServiceMode::Refuse);
    store().Initialize(_shopper, {{"coins"}});
    Step();
    // The purchase made while stalled is answered by the mode set since, as cancelled. The second
    // Initialize is refused under that same mode.
    EXPECT_THAT(_shopper->heard, ElementsAre("initialized", "UserCancelled", "PurchasingUnavailable"));
}

TEST_F(ServicesTest, RemoteSettingsArriveOnTheFrameAfterTheirFirstUse) {
    std::vector<std::string> heard;
    const auto start = [&](std::optional<std::string_view> serverText) -> IRemoteSettings& {
        RestartEngine();
        // These frames pass before anything asks for the settings, so the answer seen below
        // belongs to the first use and not to the start of the engine.
        Step(3);
        heard.clear();
        if (serverText) {
            WriteFile(CurrentDevice().persistentDataPath() / "remote_settings.json", *serverText);
        }
        // The listeners are added after this first use but before the next frame, which is early
        // enough to hear the answer.
        IRemoteSettings& settings = Services().remoteSettings();
        settings.updated.Add([&] { heard.push_back("updated"); });
        settings.completed.Add([&](const RemoteSettingsFetch& fetch) { heard.push_back(Concat(fetch.responseCode)); });
        Step();
        return settings;
    };

    // No file on the server is no failure: the answer is 200, with no keys, and "updated" is not
    // raised.
    EXPECT_THAT(start(std::nullopt).GetKeys(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("200"));

    const IRemoteSettings& settings = start(R"({"Level": 5, "Split": true, "Big": 5000000000, "Share": 0.5})");
    EXPECT_THAT(heard, ElementsAre("updated", "200"));
    EXPECT_TRUE(settings.GetBool("Split", false));
    EXPECT_EQ(settings.GetFloat("Share", 1), 0.5);
    EXPECT_EQ(settings.GetLong("Big", 1), 5'000'000'000);
    // 5,000,000,000 fits a long but not a 32-bit int, so the default comes back instead of a cut
    // number.
    EXPECT_EQ(settings.GetInt("Big", 1), 1);
    // Level is a number, and it is not turned into text for a reader that asks for a string.
    EXPECT_EQ(settings.GetString("Level", "none"), "none");

    // The 5 comes from the run before. A damaged answer neither replaces the kept values nor lets
    // the default 8 through.
    EXPECT_EQ(start("{ damaged").GetInt("Level", 8), 5);
    EXPECT_THAT(heard, ElementsAre("500"));
}

// A server file or a kept state that is no plain file of a bounded size is damaged: the fetch answers 500 at once, and
// the start goes on without the values of the last run.
TEST_F(ServicesTest, RemoteSettingsReadOnlyPlainFilesOfBoundedSize) {
    const Path data = CurrentDevice().persistentDataPath();
    const Path server = data / "remote_settings.json", state = data / "Services/remote_settings.json";
    std::vector<NoPlainFile> cases = EndlessFiles();
    // This one would give a Level of 9 if it were read, which the checks for 5 and 0 would show.
    cases.push_back(ATooLargeFile(R"("Level": 9)"));
    for (const auto& [what, make] : cases) {
        // A good fetch comes first in each case, so that there is a value to keep when the next
        // fetch fails.
        WriteFile(server, R"({"Level": 5})");
        RestartEngine();
        Services().remoteSettings().ForceUpdate();
        Step();
        ASSERT_EQ(Services().remoteSettings().GetInt("Level", 0), 5) << what;

        // The file has to go before something else can be made under its name.
        std::filesystem::remove(server);
        make(server);
        std::vector<int> codes;
        Services().remoteSettings().completed.Add(
            [&](const RemoteSettingsFetch& fetch) { codes.push_back(fetch.responseCode); });
        Services().remoteSettings().ForceUpdate();
        Step();
        EXPECT_THAT(codes, ElementsAre(500)) << what;
        // The failed fetch must leave the value of the good one in place.
        EXPECT_EQ(Services().remoteSettings().GetInt("Level", 0), 5) << what;

        std::filesystem::remove(state);
        // Now the kept state is the bad file. After the restart no Step follows before the value
        // is read, so what is missing there shows as the default 0.
        make(state);
        RestartEngine();
        EXPECT_EQ(Services().remoteSettings().GetInt("Level", 0), 0) << what;
        // Both paths must be free again, since the next case begins by writing a plain file to one
        // of them.
        std::filesystem::remove(server);
        std::filesystem::remove(state);
    }
}

TEST_F(ServicesTest, NotificationsFallDueAcrossARestart) {
    // Moves the engine's clock forward and runs one frame, in which whatever has become due is
    // handled.
    const auto passSeconds = [this](std::int64_t seconds) {
        engine().time().setUnixMilliseconds(engine().time().unixMilliseconds() + seconds * 1000);
        Step();
    };
    Services().notifications().Schedule({.id = 1, .text = "replaced"}, 10, 0);
    // The same id takes the place of the earlier notification, so nothing is shown after 10
    // seconds and "lives" comes after 60.
    Services().notifications().Schedule({.id = 1, .text = "lives", .badgeNumber = 3}, 60, 0);
    Services().notifications().Schedule({.id = 2, .text = "cancelled"}, 60, 0);
    Services().notifications().Schedule({.id = 3, .text = "daily"}, 100, 100);
    Services().notifications().Cancel(2);
    RestartEngine();
    LocalNotifications& notifications = services().notifications();

    // 59 seconds is one short of the date, so nothing may show yet; the next second brings it up.
    // The count goes on across the restart, as the dates were set before it.
    passSeconds(59);
    EXPECT_THAT(notifications.shown(), IsEmpty());
    passSeconds(1);
    ASSERT_EQ(notifications.shown().size(), 1U);
    EXPECT_EQ(notifications.shown().at(1).text, "lives");
    EXPECT_EQ(notifications.badge(), 3);

    notifications.HideAll();
    notifications.setEnabled(false);
    passSeconds(290);
    EXPECT_THAT(notifications.shown(), IsEmpty());
    // 59 + 1 + 290 is 350 seconds. The daily one was due at 100, 200 and 300, unseen while
    // switched off, and has kept its rhythm, so its next date is 400 seconds after the start.
    EXPECT_EQ(notifications.scheduled().at(3).dueUnixMilliseconds, Clock::kSimulatedEpoch + 400'000);
}

// Every field of the kept notifications, each given what the game never writes there. A state that holds one is
// damaged as a whole and starts anew, with nothing of it kept; what reads as the field's default where it is missing
// reads so where it is null too.
TEST_F(ServicesTest, NotificationsThatAreDamagedStartAnewWithNothingOfThem) {
    const Path file = CurrentDevice().persistentDataPath() / "Services/notifications.json";
    // A thousand million milliseconds is more than eleven days, so the item does not fall due in
    // the few frames of this test.
    const std::string far = Concat(Clock::kSimulatedEpoch + 1'000'000'000);
    const Json item = Json::Parse(R"({"id": 1, "title": "Lives", "text": "Full", "userData": {"kind": "lives"},
        "profile": "", "badge": 2, "buttons": ["Play"], "due": )" +
                                  far + R"(, "interval": 0})");
    // Each of the top values differs from what a new state has, so the text below shows for each
    // whether it was kept or fell back.
    const Json state = Json::Parse(R"({"enabled": false, "pushEnabled": false, "allowed": false, "badge": 4})")
                           .Set("scheduled", Json::Array({item}))
                           .Set("shown", Json::Array({With(item, "id", "2")}));
    // Three switches and the badge, then the ids on each list. A new state has the switches on,
    // the badge at 0 and both lists empty.
    const std::string kept = "False False False 4 scheduled 1 shown 2", anew = "True True True 0 scheduled shown";
    // Of two members with one name the first is read, so an added "enabled": true changes nothing.
    // An empty object reads as an empty list. A negative badge is kept as it is, and one that does
    // not fit 32 bits damages the whole.
    const struct {
        const char* field;
        const char* value;
        std::string expected;
    } topCases[] = {
        {"enabled", "1", anew},
        {"enabled", R"("false")", anew},
        {"enabled", "null", "True False False 4 scheduled 1 shown 2"},
        {"enabled", nullptr, "True False False 4 scheduled 1 shown 2"},
        {"enabled", "+true", kept},
        {"pushEnabled", "0", anew},
        {"allowed", R"("")", anew},
        {"allowed", nullptr, "False False True 4 scheduled 1 shown 2"},
        {"badge", R"("4")", anew},
        {"badge", "4.5", anew},
        {"badge", "3000000000", anew},
        {"badge", "true", anew},
        {"badge", "-1", "False False False -1 scheduled 1 shown 2"},
        {"badge", nullptr, "False False False 0 scheduled 1 shown 2"},
        {"scheduled", R"("none")", anew},
        {"scheduled", "{}", "False False False 4 scheduled shown 2"},
        {"scheduled", "[5]", anew},
        {"scheduled", nullptr, "False False False 4 scheduled shown 2"},
        {"shown", R"({"id": 2})", anew},
        {"shown", "[null]", anew},
    };
    // 4294967297 is 2^32 + 1 and would pass for the id 1 if it were cut to 32 bits. One bad item
    // costs the whole state, its switches and the other list included, and not the item alone.
    const struct {
        const char* field;
        const char* value;
        std::string expected;
    } itemCases[] = {
        {"id", R"("1")", anew},
        {"id", "1.5", anew},
        {"id", "-3", "False False False 4 scheduled -3 shown 2"},
        {"id", "4294967297", anew},
        {"id", nullptr, anew},
        {"title", "5", anew},
        {"title", nullptr, anew},
        {"title", R"("a\u0000b")", kept},
        {"text", "[]", anew},
        {"profile", "false", anew},
        {"badge", R"("2")", anew},
        {"badge", "2.5", anew},
        {"buttons", R"("Play")", anew},
        {"buttons", "[1]", anew},
        {"buttons", nullptr, kept},
        {"userData", R"({"kind": 1})", anew},
        {"userData", R"(["lives"])", anew},
        {"due", R"("soon")", anew},
        {"due", "1.5", anew},
        {"due", "1e300", anew},
        {"due", nullptr, anew},
        {"interval", "0.5", anew},
        {"interval", "3000000000", anew},
        {"interval", "-60", kept},
        // Long overdue, and repeating: it falls due now, unseen while switched off, and again within the interval.
        {"due", "-9223372036854775808", kept},
    };
    // Puts the state into one line in the form of `kept` and `anew`, so that a single comparison
    // covers all the fields.
    const auto describe = [this] {
        const LocalNotifications& notifications = services().notifications();
        std::string text = Concat(notifications.isEnabled(), " ", notifications.isPushEnabled(), " ",
                                  notifications.isAllowed(), " ", notifications.badge(), " scheduled");
        for (const auto& [id, scheduled] : notifications.scheduled()) {
            text += Concat(" ", id);
        }
        text += " shown";
        for (const auto& [id, shown] : notifications.shown()) {
            text += Concat(" ", id);
        }
        return text;
    };
    const auto readBack = [&](const std::string& text) {
        WriteFile(file, text);
        RestartEngine();
        // This frame lets an overdue item be handled before the state is described.
        Step();
        return describe();
    };
    EXPECT_EQ(readBack(state.ToString()), kept);
    for (const char* whole : {"[]", "null", "5", "{\"enabled\": false, \"title\": \"\xff\"}"}) {
        EXPECT_EQ(readBack(whole), anew) << whole;
    }
    for (const auto& [field, value, expected] : topCases) {
        EXPECT_EQ(readBack(With(state, field, value).ToString()), expected)
            << field << " " << (value ? value : "missing");
    }
    for (const auto& [field, value, expected] : itemCases) {
        // A date below zero is also given an interval of 60, so that the item has a next date to
        // be scheduled for. The distance from the smallest 64-bit number to now does not fit in 64
        // bits, so that next date cannot come from a plain subtraction.
        const Json repeating = std::string_view(field) == "due" && value && value[0] == '-'
                                   ? With(With(item, field, value), "interval", "60")
                                   : With(item, field, value);
        // The list is taken out before the changed one is set, so the record holds the name once.
        const Json changed = With(state, "scheduled", nullptr).Set("scheduled", Json::Array({repeating}));
        EXPECT_EQ(readBack(changed.ToString()), expected) << "item " << field << " " << (value ? value : "missing");
    }
}

TEST_F(ServicesTest, ThePlayerComesBackFromTheSystemSettings) {
    LocalNotifications& notifications = services().notifications();
    notifications.setAllowed(false);
    // Refuse has to come first: the permission starts as off and must still be off after that
    // round, while Answer switches it on.
    for (const ServiceMode mode : {ServiceMode::Refuse, ServiceMode::Answer}) {
        notifications.setMode(mode);
        notifications.OpenSystemSettings();
        Step();
        // The settings cover the game for one frame and the player is back on the next, which the
        // game sees as focus lost and regained.
        EXPECT_FALSE(engine().hasFocus());
        Step();
        EXPECT_TRUE(engine().hasFocus());
        EXPECT_EQ(notifications.isAllowed(), mode == ServiceMode::Answer);
    }
}

TEST_F(ServicesTest, SocialLoginAlwaysInitialisesAndRemembersThePlayer) {
    SocialResult result;
    const auto start = [&](ServiceMode mode) -> ISocialLogin& {
        RestartEngine();
        // The mode is set before Init, so the login is started under it. Init must succeed within
        // a frame in each mode, even Stall.
        services().socialLogin().setMode(mode);
        Services().socialLogin().Init({}, {});
        Step();
        EXPECT_TRUE(Services().socialLogin().isInitialized());
        return Services().socialLogin();
    };
    // Gives whether the player is logged in after one frame; the answer itself is left in
    // `result`.
    const auto logIn = [&](ISocialLogin& login) {
        login.LogInWithReadPermissions({"public_profile"}, [&](const SocialResult& answer) { result = answer; });
        Step();
        return login.isLoggedIn();
    };

    EXPECT_FALSE(logIn(start(ServiceMode::Refuse)));
    EXPECT_NE(result.error, "");
    EXPECT_TRUE(logIn(start(ServiceMode::Answer)));
    // A stalled service answers no new login, so this token can come only from what was kept
    // before the restart.
    EXPECT_THAT(start(ServiceMode::Stall).currentAccessToken().value().permissions, ElementsAre("public_profile"));
    Services().socialLogin().LogOut();
    // Logging out must reach the disk too, or the player would be back after the restart.
    EXPECT_FALSE(start(ServiceMode::Answer).isLoggedIn());
}

// A player remembered only in part, or as none of the game's players, is not logged in.
TEST_F(ServicesTest, SocialLoginForgetsAPlayerKeptDamaged) {
    const Path file = CurrentDevice().persistentDataPath() / "Services/social_login.json";
    const Json record = Json::Parse(R"({"user": "local-player", "permissions": ["public_profile"]})");
    // The user is required, while missing or empty permissions still leave the player logged in
    // without any. A permission that is no text spoils the whole record.
    const struct {
        const char* field;
        const char* value;
        const char* expected;
    } cases[] = {
        {"user", "5", "out"},
        {"user", R"("")", "out"},
        {"user", "null", "out"},
        {"user", nullptr, "out"},
        {"user", R"(["local-player"])", "out"},
        {"permissions", R"("public_profile")", "out"},
        {"permissions", "[1]", "out"},
        {"permissions", "[]", "in local-player"},
        {"permissions", nullptr, "in local-player"},
        {"permissions", R"(["public_profile", "email"])", "in local-player public_profile email"},
    };
    const auto readBack = [&](const std::string& text) {
        WriteFile(file, text);
        RestartEngine();
        Services().socialLogin().Init({}, {});
        Step();
        const auto token = Services().socialLogin().currentAccessToken();
        // The blank before the permissions is left out when there are none, so such a player reads
        // "in local-player".
        return token
                   ? Concat("in ", token->userId, token->permissions.empty() ? "" : " ", Join(token->permissions, " "))
                   : std::string("out");
    };
    EXPECT_EQ(readBack(record.ToString()), "in local-player public_profile");
    for (const auto& [field, value, expected] : cases) {
        EXPECT_EQ(readBack(With(record, field, value).ToString()), expected)
            << field << " " << (value ? value : "missing");
    }
    for (const char* whole : {"[]", "true", "{\"user\": \"\xff\"}"}) {
        EXPECT_EQ(readBack(whole), "out") << whole;
    }
}

// Every kind of value that the server or the kept state may hold for a key, read as each type: only a value of the
// type asked for, and in its range, is answered; any other reads as the default. A server file that holds no object is
// damaged, answers 500, and leaves the values as they were. Of two values of one key, the later holds.
TEST_F(ServicesTest, ARemoteSettingIsReadOnlyAsItsOwnType) {
    const Path server = CurrentDevice().persistentDataPath() / "remote_settings.json";
    const Path state = CurrentDevice().persistentDataPath() / "Services/remote_settings.json";
    // Reads the one key as each type in turn. The defaults -1, False and "-" show where no value
    // was given, and the number at the end counts the keys.
    const auto readAll = [](const IRemoteSettings& settings) {
        return Concat(settings.GetInt("Key", -1), " ", settings.GetLong("Key", -1), " ", settings.GetFloat("Key", -1),
                      " ", settings.GetBool("Key", false), " ", settings.GetString("Key", "-"), " ",
                      settings.GetKeys().size());
    };
    // 3000000000 is too large for an int but not for a long or a float, and 1e300 is too large for
    // all three. An empty text is a value, which leaves two blanks in a row. A key that can be
    // read as no type is still counted.
    const struct {
        const char* value;
        const char* expected;
    } cases[] = {
        {"5", "5 5 5 False - 1"},
        {"-5", "-5 -5 -5 False - 1"},
        {"5.5", "-1 -1 5.5 False - 1"},
        {"3000000000", "-1 3000000000 3000000000 False - 1"},
        {"1e300", "-1 -1 -1 False - 1"},
        {"true", "-1 -1 -1 True - 1"},
        {R"("5")", "-1 -1 -1 False 5 1"},
        {R"("")", "-1 -1 -1 False  1"},
        {"null", "-1 -1 -1 False - 1"},
        {"[5]", "-1 -1 -1 False - 1"},
        {R"({"Key": 5})", "-1 -1 -1 False - 1"},
    };
    // Each text is tried twice, first as the server's answer and then as the kept state, since
    // both must be read by the same rules.
    for (const auto& [value, expected] : cases) {
        const std::string text = Concat(R"({"Key": )", value, "}");
        WriteFile(server, text);
        RestartEngine();
        Services().remoteSettings().ForceUpdate();
        Step();
        EXPECT_EQ(readAll(Services().remoteSettings()), expected) << "served " << value;
        // With the server's file gone, only the kept state can answer after the restart.
        std::filesystem::remove(server);
        WriteFile(state, text);
        RestartEngine();
        EXPECT_EQ(readAll(Services().remoteSettings()), expected) << "kept " << value;
    }

    WriteFile(server, R"({"Key": 1, "Other": 2, "Key": 3})");
    RestartEngine();
    Services().remoteSettings().ForceUpdate();
    Step();
    // The key given twice counts once beside Other, so there are 2 keys, and its later value 3 is
    // the one read.
    EXPECT_EQ(readAll(Services().remoteSettings()), "3 3 3 False - 2");
    std::vector<int> codes;
    Services().remoteSettings().completed.Add(
        [&](const RemoteSettingsFetch& fetch) { codes.push_back(fetch.responseCode); });
    for (const char* whole : {"[]", "null", "5", R"("Key")", R"([{"Key": 1}])", "{\"Key\": \"\xff\"}"}) {
        codes.clear();
        WriteFile(server, whole);
        Services().remoteSettings().ForceUpdate();
        Step();
        EXPECT_THAT(codes, ElementsAre(500)) << whole;
        // The values of the last good fetch must be there after every damaged one.
        EXPECT_EQ(readAll(Services().remoteSettings()), "3 3 3 False - 2") << whole;
    }
}

TEST_F(ServicesTest, AReportHoldsTheLatestEventsAndAScreenshotAndOldReportsGo) {
    LocalUserReports& reports = services().userReports();
    // With room for two events, the third pushes out the first.
    reports.Configure({.maxEventCount = 2});
    for (const char* message : {"first", "second", "third"}) {
        reports.LogEvent(ReportEventLevel::Warning, message);
    }
    reports.TakeScreenshot(160, 160, {});
    // The screenshot is asked for above and taken at the end of a frame, so this has to run before
    // the reports are created.
    reports.UpdateOnEndOfFrame();
    // The loop runs one time more than the number of reports kept, so the report numbered 1 has to
    // go and number 2 becomes the oldest.
    for (int count = 0; count <= LocalUserReports::kKeptReportCount; ++count) {
        reports.CreateUserReport([&](UserReport report) { reports.SendUserReport(std::move(report), {}); });
    }
    Step(2);

    EXPECT_FALSE(exists(reports.ReportFolder(1)));
    const Json events = Json::Parse(ReadFile(reports.ReportFolder(2) / "report.json"))["events"];
    ASSERT_EQ(events.items().size(), 2U);
    EXPECT_EQ(events.items().front()["message"].AsString(), "second");
    // The picture is fitted into 160 by 160 without changing its shape: 160 by 90 is 16 to 9.
    EXPECT_EQ(Bitmap::Measure(ReadFile(reports.ReportFolder(2) / "screenshot-1.png")), (PixelSize{160, 90}));

    // Empty until the answer comes, which tells a refusal from no answer at all.
    std::optional<bool> isSent;
    reports.setMode(ServiceMode::Refuse);
    reports.SendUserReport({}, [&](bool success, const LocalFault&) { isSent = success; });
    Step();
    EXPECT_EQ(isSent, false);
}

// A report told as filed is kept across restarts, so its count must be kept with it: a count that cannot be saved, or
// could not be read, is told as the report not filed, and the reports filed before stay as they were.
// A report quotes at most 4 kB of any one text: an error's message, the summary, a field. What is cut says how long it
// was.
TEST_F(ServicesTest, AReportCutsEachLongTextAndKeepsTheOthers) {
    LocalUserReports& reports = services().userReports();
    reports.Configure({.maxEventCount = 5});
    // 600 << 10 is 614,400 bytes, the number that the cut texts must name.
    const std::string huge(600 << 10, 'e');
    reports.LogEvent(ReportEventLevel::Warning, "before");
    reports.LogEvent(ReportEventLevel::Error, huge);
    reports.LogEvent(ReportEventLevel::Warning, "after");
    UserReport report;
    reports.CreateUserReport([&](UserReport created) { report = std::move(created); });
    Step();
    report.summary = std::string(5000, 's');
    // 4096 bytes is exactly the most that is kept, so the description stays whole, while the 5000
    // of the summary are cut.
    report.fields = {{"description", std::string(4096, 'd')}, {"log", huge}};
    reports.SendUserReport(std::move(report), {});
    Step(2);

    const std::string text = ReadFile(reports.ReportFolder(1) / "report.json");
    // Four texts of at most 4096 bytes make 16,384, which leaves some 3,600 bytes for all the rest
    // of the report.
    EXPECT_LT(text.size(), 20'000U);
    const Json filed = Json::Parse(text);
    const std::vector<Json>& events = filed["events"].items();
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0]["message"].AsString(), "before");
    // The note on the length counts within the 4096 bytes and does not come on top of them.
    EXPECT_EQ(events[1]["message"].AsString().size(), 4096U);
    EXPECT_TRUE(events[1]["message"].AsString().ends_with("\u2026 (614400 bytes in all)"));
    EXPECT_EQ(events[2]["message"].AsString(), "after");
    EXPECT_TRUE(filed["summary"].AsString().ends_with("\u2026 (5000 bytes in all)"));
    EXPECT_EQ(filed["fields"]["description"].AsString(), std::string(4096, 'd'));
    EXPECT_TRUE(filed["fields"]["log"].AsString().ends_with("\u2026 (614400 bytes in all)"));
}

TEST(LocalUserReports, AReportIsFiledOnlyWithItsCountKept) {
    const TempFolder root;
    const Path data = root / "data", services = data / "Services", count = services / "user_reports.json";
    const Path filed = services / "Reports/1/report.json", seen = root / "seen";
    // Each case has a way to block the count, a way to undo that, and the fault that the sender
    // must be told in between.
    const struct {
        const char* what;
        std::function<void()> block, free;
        LocalFault fault;
    } cases[] = {
        {"a count that cannot be saved",
         [&] { permissions(services, kEveryoneReads | perms::owner_exec | perms::group_exec | perms::others_exec); },
         [&] { permissions(services, perms::all); },
         {LocalFault::Kind::UnwritableFolder, services}},
        {"a count that cannot be read",
         [&] { MakeUnreadable(count); },
         [&] { permissions(count, perms::owner_read | perms::owner_write); },
         {LocalFault::Kind::UnreadableFile, count}},
    };
    // Sends one report and writes down whether it was filed, with the fault told and the number taken.
    const auto send = [&] {
        Engine engine({.dataFolder = data});
        LocalUserReports& reports = engine.Get<LocalServices>().userReports();
        // Stays as it is if no answer comes, which matches none of the expected texts.
        std::string told = "unanswered";
        reports.SendUserReport({.summary = "later"}, [&](bool isSent, const LocalFault& fault) {
            told = Concat(isSent, " ", fault.description());
        });
        engine.Step();
        const std::vector<Json> sent = reports.journal().Read();
        // 0 stands for a journal without any report sent.
        WriteFile(seen, Concat(told, " ", sent.empty() ? 0 : sent.back()["number"].IntOr(0)));
    };
    for (const auto& [what, block, free, fault] : cases) {
        remove_all(data);
        WriteFile(count, R"({"reportCount": 1})");
        WriteFile(filed, "kept");
        create_directories(services / "Reports");
        // The work runs as an ordinary user, who must be able to write everywhere except where the
        // case blocks it.
        for (const Path& open : {data, services, services / "Reports"}) {
            permissions(open, perms::all);
        }
        block();
        EXPECT_TRUE(RunAsOrdinaryUser(root.path(), send)) << what;
        // A number of 0 shows that the failed report left no entry in the journal either.
        EXPECT_EQ(ReadFile(seen), Concat("False ", fault.description(), " 0")) << what;
        free();
        EXPECT_FALSE(exists(services / "Reports/2")) << what;
        send();
        // The failed try has used up no number, so this report is the second. The two blanks come
        // from the empty description of no fault.
        EXPECT_EQ(ReadFile(seen), "True  2") << what << " once the count can be kept";
        EXPECT_EQ(ReadFile(filed), "kept") << what;
    }
}

// A count that is damaged, or lost with a crash before it reached the disk, starts anew; the reports filed before it
// keep their numbers, and the next report takes the one after the last of them.
TEST(LocalUserReports, AReportNeverTakesTheNumberOfOneFiledBefore) {
    const TempFolder root;
    const Path data = root / "data", services = data / "Services", count = services / "user_reports.json";
    // An empty file, a text that breaks off, a count of the wrong type, and one that lags behind
    // the folder: with 1 stored and two reports filed, the next must be 3 and not 2.
    for (const char* stored : {"", "{", R"({"reportCount": "many"})", R"({"reportCount": 1})"}) {
        remove_all(data);
        WriteFile(count, stored);
        WriteFile(services / "Reports/1/report.json", "first");
        WriteFile(services / "Reports/2/report.json", "second");
        Engine engine({.dataFolder = data});
        LocalUserReports& reports = engine.Get<LocalServices>().userReports();
        bool told = false;
        reports.SendUserReport({.summary = "later"}, [&](bool isSent, const LocalFault&) { told = isSent; });
        engine.Step();
        EXPECT_TRUE(told) << stored;
        EXPECT_EQ(ReadFile(services / "Reports/1/report.json"), "first") << stored;
        EXPECT_EQ(ReadFile(services / "Reports/2/report.json"), "second") << stored;
        EXPECT_TRUE(exists(services / "Reports/3/report.json")) << stored;
    }
}

// Every value that the count of reports, or the name of something in the folder of reports, may hold: one that no
// report could have given is no count, and the next report takes the number after the last of those filed. Past the
// last number that a count holds, no report is filed.
TEST(LocalUserReports, TheNextNumberIsTakenOnlyFromCountsThatAReportGave) {
    const TempFolder root;
    const Path data = root / "data", services = data / "Services", count = services / "user_reports.json";
    // An expected 0 means that no report is filed. With reports 1 and 2 in the folder, a count
    // that is not believed leads to 3, while 7 in the count or as a name in the folder leads to 8.
    // 2147483647 is the last number, so nothing can follow it, and 2147483646 still leaves room
    // for one more. Of two counts the first is read.
    const struct {
        const char* stored;
        const char* entry;
        int expected;
    } cases[] = {
        {R"({"reportCount": 7})", nullptr, 8},
        {R"({"reportCount": "7"})", nullptr, 3},
        {R"({"reportCount": 7.5})", nullptr, 3},
        {R"({"reportCount": -7})", nullptr, 3},
        {R"({"reportCount": 2147483647})", nullptr, 0},
        {R"({"reportCount": 3000000000})", nullptr, 3},
        {R"({"reportCount": true})", nullptr, 3},
        {R"({"reportCount": null})", nullptr, 3},
        {R"({"reportCount": 7, "reportCount": 9})", nullptr, 8},
        {"{}", nullptr, 3},
        {"[]", nullptr, 3},
        {"{}", "7", 8},
        {"{}", "7x", 3},
        {"{}", "-7", 3},
        {"{}", "+7", 3},
        {"{}", "99999999999", 3},
        {"{}", "2147483647", 0},
        {"{}", "2147483646", 2147483647},
    };
    for (const auto& [stored, entry, expected] : cases) {
        remove_all(data);
        WriteFile(count, stored);
        WriteFile(services / "Reports/1/report.json", "first");
        WriteFile(services / "Reports/2/report.json", "second");
        if (entry) {
            // A folder with nothing in it is enough for its name to be looked at.
            create_directories(services / "Reports" / entry);
        }
        Engine engine({.dataFolder = data});
        LocalUserReports& reports = engine.Get<LocalServices>().userReports();
        bool told = false;
        reports.SendUserReport({.summary = "later"}, [&](bool isSent, const LocalFault&) { told = isSent; });
        engine.Step();
        const std::vector<Json> sent = reports.journal().Read();
        EXPECT_EQ(told, expected != 0) << stored << " " << (entry ? entry : "");
        // The number is read from the journal, so the journal and the answer to the sender must
        // agree.
        EXPECT_EQ(sent.empty() ? 0 : sent.back()["number"].IntOr(0), expected) << stored << " " << (entry ? entry : "");
        EXPECT_EQ(ReadFile(services / "Reports/2/report.json"), "second") << stored;
    }
}

TEST_F(ServicesTest, EventsReachTheJournalsUnlessRefused) {
    EXPECT_EQ(Services().analytics().LevelComplete(7, {{"moves", 3}}), AnalyticsResult::Ok);
    services().analytics().setMode(ServiceMode::Refuse);
    EXPECT_EQ(Services().analytics().LevelStart(8), AnalyticsResult::TooManyRequests);
    // The refused level start leaves no trace; only the accepted event is in the journal.
    EXPECT_THAT(JournalEvents("analytics"), ElementsAre("level_complete"));
    // The number of the level is added as a parameter in front of those that the game gave.
    EXPECT_EQ(services().analytics().journal().Read().at(0)["params"].ToString(), R"({"level_index":7,"moves":3})");

    Services().attribution().TrackEvent({"early"});
    Services().attribution().Start({});
    Services().attribution().TrackEvent({"abc123"});
    // The event before Start is not tracked, so the journal begins with "started".
    EXPECT_THAT(JournalEvents("attribution"), ElementsAre("started", "tracked"));
}

TEST_F(ServicesTest, OnlyWebAndMailAddressesAreOpened) {
    const struct {
        const char* url;
        const char* event;
    } cases[] = {
        {"https://example.org/?a=1", "opened"},
        {"mailto:help@example.org", "opened"},
        {"HTTP://example.org", "opened"},
        {"file:///etc/passwd", "refused"},
        {"/bin/sh", "refused"},
        {"--help http://x", "refused"},
    };
    for (const auto& [url, event] : cases) {
        Services().OpenUrl(url);
        EXPECT_EQ(JournalEvents("links").back(), event) << url;
    }
}

TEST(Journal, StaysBoundedAndSurvivesATornLine) {
    const TempFolder folder;
    // One whole record, then a line that breaks off without an end, as a crash while writing
    // leaves it.
    WriteFile(folder / "journal", "0\n{\"torn");
    Journal journal(folder / "journal");
    journal.Append(1);
    // The torn line is dropped, and the new record is not glued to its rest, which would make both
    // unreadable.
    EXPECT_THAT(journal.Read(), ElementsAre(Json(0), Json(1)));

    for (int number = 0; number < 200; ++number) {
        // 200 records of more than 10,000 bytes each put some 2 MB through the journal, so the
        // oldest must give way.
        journal.Append(Json::Record({{"number", number}, {"padding", std::string(10'000, '.')}}));
    }
    EXPECT_LE(file_size(folder / "journal"), Journal::kMaxBytes);
    // More than 20 records must remain: making room may not empty the journal.
    EXPECT_GT(journal.Read().size(), 20U);
    EXPECT_EQ(journal.Read().back()["number"].AsInt(), 199);
}

// One record never makes a journal forget those before it: its line holds at most 16 kB, and a longer one has its texts
// cut, each with its length told, in whole code points.
TEST(Journal, ALongRecordIsCutAndTheRecordsBeforeItStay) {
    constexpr std::size_t kMaxLine = 16 << 10;
    // The length of the line with no text in it. As each x takes one byte in JSON, a text of
    // kMaxLine - frame makes a line of exactly 16,384 bytes, and one more goes over.
    const std::size_t frame = Json::Record({{"event", "error"}, {"text", ""}}).ToString().size();
    const struct {
        const char* what;
        std::string text;
        bool isCut;
    } cases[] = {
        {"small", std::string(100, 'x'), false},
        {"at the cap", std::string(kMaxLine - frame, 'x'), false},
        {"over the cap", std::string(kMaxLine - frame + 1, 'x'), true},
        {"over half of the journal", std::string(300 << 10, 'x'), true},
        {"larger than the journal", std::string(600 << 10, 'x'), true},
        {"of two bytes a letter",
         [] {
             // Ten thousand letters of two bytes are 20,000 bytes, over the limit, and a cut at an
             // arbitrary byte could fall inside a letter.
             std::string letters;
             for (int i = 0; i < 10'000; ++i) {
                 letters += "\u044f";
             }
             return letters;
         }(),
         true},
    };
    for (const auto& [what, text, isCut] : cases) {
        const TempFolder folder;
        Journal journal(folder / "journal");
        for (int number = 0; number < 20; ++number) {
            journal.Append(Json::Record({{"event", "earlier"}, {"number", number}}));
        }
        journal.Append(Json::Record({{"event", "error"}, {"text", text}}));

        const std::vector<Json> records = journal.Read();
        // The 20 earlier records and the long one. If the long one had pushed any out, the first
        // would not have the number 0.
        ASSERT_EQ(records.size(), 21U) << what;
        EXPECT_EQ(records.front()["number"].AsInt(), 0) << what;
        const std::string file = ReadFile(folder / "journal");
        // Empty parts are skipped because the file ends with a line break, after which nothing
        // follows.
        const std::string_view last = Split(file, '\n', SplitMode::SkipEmpty).back();
        EXPECT_LE(last.size(), kMaxLine) << what;
        const std::string& kept = records.back()["text"].AsString();
        if (!isCut) {
            EXPECT_EQ(kept, text) << what;
            continue;
        }
        // The length told is in bytes, so for the two-byte letters it is 20,000 and not 10,000.
        const std::string told = Concat("\u2026 (", text.size(), " bytes in all)");
        ASSERT_TRUE(kept.ends_with(told)) << what;
        const std::string_view head = std::string_view(kept).substr(0, kept.size() - told.size());
        // More than 4096 bytes of the text must be left, so cutting it down to nearly nothing
        // would not pass.
        EXPECT_GT(head.size(), kMaxLine / 4) << what;
        EXPECT_EQ(head, std::string_view(text).substr(0, head.size())) << what;
        EXPECT_EQ(DecodeUtf8(head).size(), CodePointCount(head)) << what;
        // Half a letter at the end would not come back the same from decoding and encoding.
        EXPECT_EQ(EncodeUtf8(DecodeUtf8(head)), head) << what << ": a letter split";
    }
}

TEST(Journal, OneThatIsNoPlainFileIsDamagedAndStartsAnew) {
    for (const auto& [what, make] : EndlessFiles()) {
        const TempFolder folder;
        make(folder / "journal");
        Journal journal(folder / "journal");
        EXPECT_THAT(journal.Read(), IsEmpty()) << what;
        journal.Append(1);
        EXPECT_THAT(journal.Read(), ElementsAre(Json(1))) << what;
        // symlink_status looks at the entry itself. A plain status would follow a link and tell of
        // its target.
        EXPECT_TRUE(is_regular_file(symlink_status(folder / "journal"))) << what;
    }
}

// A service's state that may not be read is no damaged one: the service starts without it and saves nothing over it,
// and tells what keeps it as every file's fault is told.
TEST(LocalService, AStateThatCannotBeReadIsLeftAsItIs) {
    const TempFolder folder;
    const Path state = folder / "data/Services/remote_settings.json", seen = folder / "seen";
    // The kept state and the server's file have different keys, so a value for Fetched can only
    // come from the fetch.
    WriteFile(state, R"({"Kept": 1})");
    WriteFile(folder / "data/remote_settings.json", R"({"Fetched": 1})");
    MakeUnreadable(state);
    // The folders take writes from everybody, so the rights on them would not keep the service
    // from putting a new file over the state.
    for (const Path& opened : {folder / "data", folder / "data/Services"}) {
        permissions(opened, std::filesystem::perms::all);
    }
    EXPECT_TRUE(RunAsOrdinaryUser(folder.path(), [&] {
        // Has to exist before the engine, so that a warning given while the services start is
        // heard as well.
        const WarningsHeard warnings;
        Engine engine({.dataFolder = folder / "data"});
        LocalRemoteSettings& settings = engine.Get<LocalServices>().remoteSettings();
        settings.ForceUpdate();
        for (int frame = 0; frame < 3; ++frame) {
            engine.Step();
        }
        if (settings.GetInt("Fetched", 0) != 1) {
            // The throw leaves before `seen` is written, so a run that fetched nothing cannot pass
            // the checks below.
            throw IoException("not fetched");
        }
        WriteFile(seen, warnings.lines);
    }));
    EXPECT_EQ(ReadUnreadable(state), R"({"Kept": 1})");
    EXPECT_THAT(ReadFile(seen), testing::HasSubstr(Concat("The file ", state.string(), " is left as it is: Can't read ",
                                                          state.string())));
}

// Only a journal damaged as a whole starts anew: one that may not be read is no longer kept, and stays as it was.
// Journals that one fault stops, as a folder that takes no writes where theirs is to be made, tell it once between
// them, naming that folder and nothing that the system said of the file that was not there.
TEST(Journal, JournalsThatOneFaultStopsTellItOnce) {
    const TempFolder root;
    const Path shut = root / "shut", seen = root / "seen";
    std::filesystem::create_directories(shut);
    // The folder can be read and entered but takes nothing new, so the Services folder that both
    // journals need cannot be made in it.
    permissions(shut, kEveryoneReads | perms::owner_exec | perms::group_exec | perms::others_exec);
    EXPECT_TRUE(RunAsOrdinaryUser(root.path(), [&] {
        std::string lines;
        {
            const WarningsHeard warnings;
            CausesTold told;
            // Both journals are given the same `told`, through which the second learns that the
            // cause was already reported.
            Journal first(shut / "Services" / "first.jsonl", &told), second(shut / "Services" / "second.jsonl", &told);
            first.Append(1);
            second.Append(1);
            first.Append(2);
            // Copied out while the listener lives, as its text goes with it at the end of the
            // block.
            lines = warnings.lines;
        }
        WriteFile(seen, lines);
    }));
    EXPECT_EQ(ReadFile(seen), Concat("A journal is no longer kept: Can't write to ", shut.string(), "\n"));
    // The rights are given back before the temporary folder is removed.
    permissions(shut, perms::all);
}

// What keeps it is told as every file's fault is, not in the system's words.
TEST(Journal, OneThatCannotBeReadIsLeftAsItIs) {
    const TempFolder folder;
    const Path file = folder / "journal", seen = folder / "seen";
    WriteFile(file, "0\n1\n");
    MakeUnreadable(file);
    EXPECT_TRUE(RunAsOrdinaryUser(folder.path(), [&] {
        const WarningsHeard warnings;
        Journal journal(file);
        // Two records are refused but only one warning may come of it. The Read below gives the
        // second warning, in its own words.
        journal.Append(2);
        journal.Append(3);
        if (!journal.Read().empty()) {
            throw IoException("read");
        }
        WriteFile(seen, warnings.lines);
    }));
    // The old records must still be there, as a journal that starts anew would have lost them.
    EXPECT_EQ(ReadUnreadable(file), "0\n1\n");
    EXPECT_EQ(ReadFile(seen), Concat("A journal is no longer kept: Can't read ", file.string(), "\n",
                                     "A journal cannot be read: Can't read ", file.string(), "\n"));
}

// A journal that can no longer be written says what keeps it, once, as every file's fault is told: a file that may
// only be read, one that would pass the limit of the process on the size of a file, and something that is no plain
// file put in its place, which it does not wait on.
TEST(Journal, OneThatCanNoLongerBeWrittenSaysWhy) {
    const TempFolder folder;
    const Path file = folder / "journal";
    // As while the game runs, after the journal's first record.
    const auto replace = [&](const std::function<void(const Path&)>& make) {
        // The plain file goes first, because a pipe, a link or a folder cannot be made under a
        // name that is taken.
        remove(file);
        make(file);
    };
    const struct {
        const char* what;
        std::function<void()> refuse;
        std::string told;
    } cases[] = {
        {"a file that may only be read", [&] { permissions(file, kEveryoneReads); },
         Concat("Can't write to ", file.string())},
        {"a limit on the size of a file",
         [&] {
             // Ignoring the signal makes a write past the limit fail with an error, where by
             // default it would end the process.
             signal(SIGXFSZ, SIG_IGN);
             // The limit is the size that the file has now, so the first record stays and any
             // further byte is too much. The hard limit is left open so that the soft one can be
             // raised again below.
             const rlimit limit{.rlim_cur = file_size(file), .rlim_max = RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         Concat("Past the limit on the size of a file the game may write: ", file.string())},
        {"a pipe that nobody reads", [&] { replace(MakePipe); }, Concat("No file in the place of ", file.string())},
        {"a pipe that is read",
         [&] {
             replace(MakePipe);
             // With a reader at the other end, opening the pipe for writing no longer waits, so
             // here only the kind of the file gives it away. The descriptor stays open to keep
             // that reader there.
             open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
         },
         Concat("No file in the place of ", file.string())},
        {"a link to a device", [&] { replace([](const Path& at) { create_symlink("/dev/null", at); }); },
         Concat("No file in the place of ", file.string())},
        {"a folder", [&] { replace([](const Path& at) { create_directory(at); }); },
         Concat("No file in the place of ", file.string())},
    };
    const Path seen = folder / "seen";
    for (const auto& [what, refuse, told] : cases) {
        // The case before may have left a pipe, a link or a folder here, or a file that may only
        // be read.
        remove_all(file);
        EXPECT_TRUE(RunAsOrdinaryUser(folder.path(), [&, &refuse = refuse] {
            // A journal that waits fails the case, rather than holding the test up.
            constexpr unsigned kPatienceSeconds = 10;
            // When the time is up the process gets SIGALRM, which ends it unless handled.
            alarm(kPatienceSeconds);
            std::string lines;
            {
                const WarningsHeard warnings;
                Journal journal(file);
                journal.Append(1);
                // The journal already has its file and one record when it is blocked, so what is
                // tested is a failure in the midst of a run and not at the start.
                refuse();
                journal.Append(2);
                journal.Append(3);
                lines = warnings.lines;
            }
            // Lifted again because the limit holds for the whole process, and writing `seen` would
            // come under it too.
            const rlimit unlimited{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &unlimited);
            WriteFile(seen, lines);
        })) << what;
        EXPECT_EQ(ReadFile(seen), Concat("A journal is no longer kept: ", told, "\n")) << what;
        // Only where the plain file is still in place can the first record be checked. Reading a
        // pipe in its place could wait for a writer.
        if (is_regular_file(symlink_status(file))) {
            EXPECT_EQ(ReadFile(file), "1\n") << what;
        }
    }
}

}  // namespace
}  // namespace platform
