#include "data/PlayerProxy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "common/MessageType.h"
#include "data/GamePrefs.h"
#include "engine/mvc/Facade.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/TempDirectory.h"

namespace Tezmo {
namespace {

constexpr const char* kFresh = R"({"languageId":0,"Coin":0,"HistoryWave":0,"UpgradeId":0})";

struct Received {
    std::string name;
    int body;
    std::string storedSave;  // "save" at the moment of the notification
};

// Logs into the fixture's vector through a reference, so the vector must be alive whenever a
// notification arrives.
class ModelMediator : public engine::mvc::Mediator {
public:
    explicit ModelMediator(std::vector<Received>& received)
        : Mediator("ModelMediator"), _received(received) {}

    std::vector<std::string> ListNotificationInterests() const override {
        return {MessageType::LOCAL_MODEL_COIN, MessageType::LOCAL_MODEL_HISWAVE,
                MessageType::LOCAL_MODEL_UPGRADEID};
    }
    void HandleNotification(const engine::mvc::INotification& n) override {
        const int* body = n.BodyAs<int>();
        // The store is read during the notification, since a later write would have replaced the
        // text by the time the test looks. A body that is not an int is logged as -1, a value that
        // none of the tests expects.
        _received.push_back({n.Name(), body ? *body : -1, GamePrefs::Get(PrefKeys::Save)});
    }

private:
    std::vector<Received>& _received;
};

class PlayerProxyTest : public ::testing::Test {
protected:
    // Opens the store before the test body runs, because many tests seed keys through GamePrefs
    // ahead of Start.
    void SetUp() override { engine::PlayerPrefs::Open(_dir.Path()); }

    // A start of the game: reopen the store from the disk and build the proxy.
    std::shared_ptr<PlayerProxy> Start() {
        engine::PlayerPrefs::Open(_dir.Path());
        auto proxy = std::make_shared<PlayerProxy>();
        _facade.RegisterProxy(proxy);
        return proxy;
    }

    // Tests call this after Start, so the log begins with the first change made by the test
    // itself.
    void Listen() { _facade.RegisterMediator(std::make_shared<ModelMediator>(_received)); }

    // Changes whenever the store file is rewritten (every write renames a new file over it).
    ino_t StoreFileIdentity() const {
        struct stat info {};
        // Gives 0 when the file is missing. Two missing files would compare as equal, so a test
        // has to store something before it relies on this number.
        if (::stat(engine::PlayerPrefs::Store().File().c_str(), &info) != 0) return 0;
        return info.st_ino;
    }

    engine::testing::TempDirectory _dir;
    engine::mvc::Facade _facade;
    std::vector<Received> _received;
};

TEST_F(PlayerProxyTest, AFirstStartHasAFreshRecordAndWritesNothing) {
    const auto proxy = Start();
    EXPECT_EQ(proxy->GetProxyName(), "PlayerProxy");
    EXPECT_EQ(proxy->Model(), PlayerModule{});
    // Loading must not write the default record back: the key stays absent until a property
    // changes.
    EXPECT_FALSE(GamePrefs::Has(PrefKeys::Save));
    EXPECT_EQ(_facade.RetrieveProxyAs<PlayerProxy>(PlayerProxy::NAME), proxy);
}

TEST_F(PlayerProxyTest, TheFirstCoinChangeWritesTheWholeRecord) {
    const auto proxy = Start();
    proxy->Coin(120);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::Save),
              R"({"languageId":0,"Coin":120,"HistoryWave":0,"UpgradeId":0})");
}

TEST_F(PlayerProxyTest, APurchaseSavesTwiceAndAnnouncesCoinBeforeUpgrade) {
    GamePrefs::Set(PrefKeys::Save, R"({"languageId":0,"Coin":500,"HistoryWave":4,"UpgradeId":2})");
    const auto proxy = Start();
    Listen();

    // 500 - 300 leaves 200. Each setter is a full save followed by its own notification, so the
    // first logged text has the new coins beside the old UpgradeId 2. The purchase reaches the
    // store in two steps, not as one.
    proxy->Coin(proxy->Coin() - 300);
    proxy->UpgradeId(3);

    ASSERT_EQ(_received.size(), 2u);
    EXPECT_EQ(_received[0].name, "LOCAL_MODEL_COIN");
    EXPECT_EQ(_received[0].body, 200);
    EXPECT_EQ(_received[0].storedSave,
              R"({"languageId":0,"Coin":200,"HistoryWave":4,"UpgradeId":2})");
    EXPECT_EQ(_received[1].name, "LOCAL_MODEL_UPGRADEID");
    EXPECT_EQ(_received[1].body, 3);
    EXPECT_EQ(_received[1].storedSave,
              R"({"languageId":0,"Coin":200,"HistoryWave":4,"UpgradeId":3})");
    EXPECT_EQ(proxy->Model(), (PlayerModule{0, 200, 4, 3}));
}

TEST_F(PlayerProxyTest, APurchaseIsOneSaveOfBothValuesThenCoinBeforeUpgrade) {
    GamePrefs::Set(PrefKeys::Save, R"({"languageId":0,"Coin":500,"HistoryWave":4,"UpgradeId":2})");
    const auto proxy = Start();
    Listen();
    const ino_t before = StoreFileIdentity();

    proxy->Purchase(300, 3);

    constexpr const char* kBoth = R"({"languageId":0,"Coin":200,"HistoryWave":4,"UpgradeId":3})";
    EXPECT_NE(StoreFileIdentity(), before);
    ASSERT_EQ(_received.size(), 2u);
    EXPECT_EQ(_received[0].name, "LOCAL_MODEL_COIN");
    EXPECT_EQ(_received[0].body, 200);
    EXPECT_EQ(_received[0].storedSave, kBoth);  // already on the disk with the upgrade
    EXPECT_EQ(_received[1].name, "LOCAL_MODEL_UPGRADEID");
    EXPECT_EQ(_received[1].body, 3);
    EXPECT_EQ(_received[1].storedSave, kBoth);
}

TEST_F(PlayerProxyTest, BankingIsOneSaveOfGoldAndBestWaveThenWaveBeforeCoin) {
    GamePrefs::Set(PrefKeys::Save, R"({"languageId":0,"Coin":50,"HistoryWave":4,"UpgradeId":1})");
    const auto proxy = Start();
    Listen();

    proxy->Bank(120, 9);
    proxy->Bank(30, 2);  // not a best wave: the coins alone

    ASSERT_EQ(_received.size(), 3u);
    EXPECT_EQ(_received[0].name, "LOCAL_MODEL_HISWAVE");
    EXPECT_EQ(_received[0].body, 9);
    EXPECT_EQ(_received[0].storedSave,
              R"({"languageId":0,"Coin":170,"HistoryWave":9,"UpgradeId":1})");
    EXPECT_EQ(_received[1].name, "LOCAL_MODEL_COIN");
    EXPECT_EQ(_received[1].body, 170);
    EXPECT_EQ(_received[2].name, "LOCAL_MODEL_COIN");
    EXPECT_EQ(_received[2].body, 200);
    EXPECT_EQ(Start()->Model(), (PlayerModule{0, 200, 9, 1}));
}

TEST_F(PlayerProxyTest, ARunsBankingRecordsItsSerialOnTheDiskWithTheGold) {
    GamePrefs::Set(PrefKeys::Save, R"({"languageId":0,"Coin":50,"HistoryWave":4,"UpgradeId":1})");
    const auto proxy = Start();
    EXPECT_TRUE(proxy->Bank(40, 6, 7));
    EXPECT_EQ(GamePrefs::Get(PrefKeys::LastBankedRun), 7);
    // What a fresh start reads from the file.
    const engine::PrefsStore stored(engine::PlayerPrefs::Store().File().parent_path());
    EXPECT_EQ(stored.GetInt(PrefKeys::LastBankedRun.name, 0), 7);
    EXPECT_EQ(stored.GetString(PrefKeys::Save.name, ""),
              R"({"languageId":0,"Coin":90,"HistoryWave":6,"UpgradeId":1})");
    // Banking without a run leaves the last banked serial alone.
    proxy->Bank(10, 2);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::LastBankedRun), 7);
}

TEST_F(PlayerProxyTest, CoinsStopAtTheLargestIntInsteadOfWrapping) {
    const auto proxy = Start();
    proxy->Coin(INT_MAX);
    proxy->Bank(919, 3);
    EXPECT_EQ(proxy->Coin(), INT_MAX);
    proxy->AddCoin(150);
    EXPECT_EQ(proxy->Coin(), INT_MAX);
    EXPECT_EQ(Start()->Coin(), INT_MAX);
    proxy->Coin(INT_MIN + 1);
    proxy->Purchase(10, 1);
    EXPECT_EQ(proxy->Coin(), INT_MIN);
}

TEST_F(PlayerProxyTest, AnOddMemberSparesTheCoinsBestWaveAndUpgrade) {
    GamePrefs::Set(PrefKeys::Save,
                   R"({"languageId":1.5,"Coin":31805,"HistoryWave":21,"UpgradeId":6})");
    engine::LogCapture log;
    const auto proxy = Start();
    EXPECT_EQ(proxy->Model(), (PlayerModule{0, 31805, 21, 6}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "partly unreadable"));
    EXPECT_EQ(GamePrefs::Get(PrefKeys::SaveCorrupt),
              R"({"languageId":1.5,"Coin":31805,"HistoryWave":21,"UpgradeId":6})");
}

TEST_F(PlayerProxyTest, EachPropertySavesAndSendsItsOwnNotification) {
    const auto proxy = Start();
    Listen();
    proxy->HistoryWave(12);
    proxy->HistoryWave(12);  // every write saves and notifies, changed or not
    proxy->Coin(7);
    proxy->UpgradeId(1);

    ASSERT_EQ(_received.size(), 4u);
    EXPECT_EQ(_received[0].name, "LOCAL_MODEL_HISWAVE");
    EXPECT_EQ(_received[0].body, 12);
    EXPECT_EQ(_received[1].name, "LOCAL_MODEL_HISWAVE");
    EXPECT_EQ(_received[2].name, "LOCAL_MODEL_COIN");
    EXPECT_EQ(_received[3].name, "LOCAL_MODEL_UPGRADEID");

    // Reopening the store from the disk shows that the values reached the file and were not just
    // held in memory. The record has the last value of each property: 7 coins, wave 12, upgrade 1.
    const auto next = Start();
    EXPECT_EQ(next->Model(), (PlayerModule{0, 7, 12, 1}));
}

TEST_F(PlayerProxyTest, ARecordWithoutHistoryWaveLoadsItAsZero) {
    GamePrefs::Set(PrefKeys::Save, R"({"languageId":0,"Coin":33,"UpgradeId":5})");
    const auto proxy = Start();
    EXPECT_EQ(proxy->Coin(), 33);
    EXPECT_EQ(proxy->HistoryWave(), 0);
    EXPECT_EQ(proxy->UpgradeId(), 5);
}

TEST_F(PlayerProxyTest, SetLanguageNeitherSavesNorNotifies) {
    const auto proxy = Start();
    Listen();
    proxy->SetLanguage(2);
    EXPECT_EQ(proxy->Model().languageId, 2);
    EXPECT_TRUE(_received.empty());
    EXPECT_FALSE(GamePrefs::Has(PrefKeys::Save));
    proxy->Coin(1);  // the next save carries it
    EXPECT_EQ(GamePrefs::Get(PrefKeys::Save),
              R"({"languageId":2,"Coin":1,"HistoryWave":0,"UpgradeId":0})");
}

// No facade knows this proxy, so there is nobody to notify. Saving must not depend on
// registration, and the store opened by SetUp is enough for it.
TEST_F(PlayerProxyTest, AnUnregisteredProxyStillSaves) {
    PlayerProxy proxy;
    proxy.Coin(9);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::Save),
              R"({"languageId":0,"Coin":9,"HistoryWave":0,"UpgradeId":0})");
}

TEST_F(PlayerProxyTest, ABlankSaveIsAFreshRecordWithoutComplaint) {
    GamePrefs::Set(PrefKeys::Save, " \n ");
    // Has to exist before Start, because a complaint about the save would be logged while the
    // proxy loads.
    engine::LogCapture log;
    const auto proxy = Start();
    EXPECT_EQ(proxy->Model(), PlayerModule{});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_FALSE(GamePrefs::Has(PrefKeys::SaveCorrupt));
}

struct CorruptCase {
    std::string text;
    std::string problem;
};

// PlayerProxyTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class CorruptSaveTest : public PlayerProxyTest,
                        public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptSaveTest, StartsFreshKeepsTheTextAndWarns) {
    GamePrefs::Set(PrefKeys::Save, GetParam().text);
    engine::LogCapture log;

    const auto proxy = Start();

    EXPECT_EQ(proxy->Model(), PlayerModule{});
    // The bad text stays under its own key as well as in the copy. The fresh record exists only in
    // memory at this point, and the warning has to name both the problem and the key of the copy.
    EXPECT_EQ(GamePrefs::Get(PrefKeys::Save), GetParam().text);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::SaveCorrupt), GetParam().text);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, GetParam().problem));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "save.corrupt"));
}

TEST_P(CorruptSaveTest, IsNotWrittenAgainUntilThePlayerChangesSomething) {
    GamePrefs::Set(PrefKeys::Save, GetParam().text);
    Start();
    _facade.RemoveProxy(PlayerProxy::NAME);

    // Taken after the first start, which already wrote the copy. On the second start the copy
    // equals the bad text, so writing it again would only replace the file with the same content,
    // and the changed inode would give that away.
    const ino_t before = StoreFileIdentity();
    const auto again = Start();  // the same bad text: nothing is written at all
    EXPECT_EQ(StoreFileIdentity(), before);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::Save), GetParam().text);

    // The first change replaces the bad text with a whole record built on the fresh one: 10 coins
    // and zeros elsewhere. The copy is then the one place where the old text survives.
    again->Coin(10);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::Save),
              R"({"languageId":0,"Coin":10,"HistoryWave":0,"UpgradeId":0})");
    EXPECT_EQ(GamePrefs::Get(PrefKeys::SaveCorrupt), GetParam().text);
}

// 4294967296 is 2^32, whose low 32 bits are all zero. Narrowed to an int before the range check it
// would pass as 0 coins, so the check has to see the full number.
INSTANTIATE_TEST_SUITE_P(
    Texts, CorruptSaveTest,
    ::testing::Values(CorruptCase{R"({"languageId":0,"Coin":12)", "broken JSON"},
                      CorruptCase{R"({"languageId":0,"Gold":12})", R"(unknown member "Gold")"},
                      CorruptCase{R"({"Coin":"12"})", R"(member "Coin" is not an integer)"},
                      CorruptCase{R"({"Coin":12.5})", R"(member "Coin" is not an integer)"},
                      CorruptCase{R"({"Coin":4294967296})", R"(member "Coin" is out of range)"}));

// One key holds one copy. A different bad text overwrites it, and the older text is gone from then
// on.
TEST_F(PlayerProxyTest, ANewerBadTextReplacesTheOlderCopy) {
    GamePrefs::Set(PrefKeys::SaveCorrupt, "older bad text");
    GamePrefs::Set(PrefKeys::Save, "newer bad text");
    Start();
    EXPECT_EQ(GamePrefs::Get(PrefKeys::SaveCorrupt), "newer bad text");
}

// Neither a clean load nor a later save removes the copy.
TEST_F(PlayerProxyTest, AGoodSaveLeavesAnOldCopyAlone) {
    GamePrefs::Set(PrefKeys::SaveCorrupt, "older bad text");
    GamePrefs::Set(PrefKeys::Save, kFresh);
    const auto proxy = Start();
    proxy->Coin(3);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::SaveCorrupt), "older bad text");
}

}  // namespace
}  // namespace Tezmo
