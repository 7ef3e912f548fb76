/*
 * Drives a GameInstance through start-up, the busy count, queued error messages, sign-in and
 * sign-out, and running without dialogs. Tests create it, call the service or the instance, and
 * read back the singleton, the static caches and the dialogs, which keep a list of what was shown.
 * Service callbacks run before the call returns, while the next waiting message comes up with
 * world.Step, so the order of presses and steps matters. StartUp, BusyIndicator, ErrorMessages and
 * WithoutDialogs are other names for ShellFixture; SignIn adds a comparison of caches and store.
 */
#include "ShellFixture.hpp"
#include "texts/ScreenText.hpp"

#include "service/GameServiceErrorCode.hpp"
#include "texts/LanguageManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

namespace qelmo::testing {
namespace {

// Collects the keys of a static cache. Only ids are compared with this, not the contents of the
// records, and a set makes the order irrelevant.
template <class Record> std::set<std::string> CachedIds() {
    std::set<std::string> ids;
    for (const auto& [id, record] : Record::DataMap()) {
        ids.insert(id);
    }
    return ids;
}

// A repeated id vanishes in the set, so a list with duplicates would still match; where the length
// matters it is checked apart.
template <class Record> std::set<std::string> IdsOf(const std::vector<Record>& records) {
    std::set<std::string> ids;
    for (const Record& record : records) {
        ids.insert(record.Id());
    }
    return ids;
}

// Reads the singleton without a null check, so an instance has to be running. Seven of the eight
// flags stand for lists that need a login token; the loot boxes do not.
bool AllListsLoaded() {
    return GameInstance::Singleton()->isPlayerAuthListLoaded &&
           GameInstance::Singleton()->isPlayerCurrencyListLoaded &&
           GameInstance::Singleton()->isPlayerFormationListLoaded &&
           GameInstance::Singleton()->isPlayerItemListLoaded &&
           GameInstance::Singleton()->isPlayerStaminaListLoaded &&
           GameInstance::Singleton()->isPlayerUnlockItemListLoaded &&
           GameInstance::Singleton()->isPlayerClearStageListLoaded &&
           GameInstance::Singleton()->isAvailableLootBoxListLoaded;
}

// ---- Start-up ----

using StartUp = ShellFixture;

TEST_F(StartUp, SetsUpTheDatabaseFindsTheServiceHidesTheDialogsAndOpensTheLoginScene) {
    // Shown on purpose before start-up, so that finding them hidden later proves start-up hid
    // them.
    messageDialog.visible = true;
    inputDialog.dialog.visible = true;
    rewardDialog.visible = true;
    // The lookup must be empty first, or finding the sword below would say nothing about Setup.
    ASSERT_EQ(content.database.itemsById.Find("SWORD"), nullptr);

    GameInstance* instance = StartInstance();

    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(GameInstance::Singleton(), instance);
    EXPECT_EQ(GameInstance::GameDatabase(), &content.database);
    EXPECT_EQ(BasePlayerData::GameDatabase(), &content.database);
    EXPECT_NE(content.database.itemsById.Find("SWORD"), nullptr) << "Setup has run";
    EXPECT_EQ(GameInstance::GameService(), service.get());
    EXPECT_FALSE(messageDialog.visible);
    EXPECT_FALSE(inputDialog.IsVisible());
    EXPECT_FALSE(rewardDialog.visible);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(GameInstance::Singleton()->countLoading, 0);
    EXPECT_EQ(world.ActiveSceneName(), "LoginSceneSQLite");

    instance->LoadManageScene(false);
    world.Step(kFrame);
    EXPECT_EQ(world.ActiveSceneName(), "ManageScene");
    EXPECT_EQ(GameInstance::Singleton(), instance) << "the instance survives scene changes";
    EXPECT_FALSE(instance->GetGameObject().IsDestroyed());
}

TEST_F(StartUp, TheServiceClockRefreshRunsOnRealTimeAlsoWhilePaused) {
    StartInstance();
    // Stops the scaled time, so a clock that ran on it would not move at all.
    world.GetTime().SetTimeScale(0.0f);
    world.Step(kFrame);
    // The counter runs down. It is read after one step, then 60 steps of kFrame make one second,
    // so the second reading must be lower by 1.0 within 0.01.
    const float afterRefresh = service->UpdateTimeCounter();
    for (int frame = 0; frame < 60; ++frame) {
        world.Step(kFrame);
    }
    EXPECT_NEAR(afterRefresh - service->UpdateTimeCounter(), 1.0f, 0.01f);
}

TEST_F(StartUp, ASecondInstanceDestroysItselfAndLeavesTheFirst) {
    GameInstance* first = StartInstance();
    GameInstance* second = StartInstance();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(GameInstance::Singleton(), first);
    EXPECT_EQ(GameInstance::GameService(), service.get());

    // Only the first listens to the service: one operation counts once.
    int countDuringOperation = 0;
    // Added after the instance's own listener, so the count read here already includes this
    // operation. Had the second instance stayed subscribed, it would be 2.
    service->onServiceStart.Add(
        [&] { countDuringOperation = GameInstance::Singleton()->countLoading; });
    service->GetAuthList();
    EXPECT_EQ(countDuringOperation, 1);
}

TEST_F(StartUp, MissingPartsAreReportedAndTheRestGoesOn) {
    struct Case {
        const char* name;
        Parts parts;
        LogLevel level;
        std::vector<const char*> lines;
        const char* scene; // "" when start-up stops before loading one
    };
    const Case cases[] = {
        {"no database",
         {.database = false},
         LogLevel::Error,
         {"`Game Database` has not been set"},
         "LoginSceneSQLite"},
        {"no service",
         {.service = false},
         LogLevel::Error,
         {"`Game Service` component has not been attacted"},
         ""},
        {"no dialogs",
         {.dialogs = false},
         LogLevel::Warning,
         {"`Message Dialog` has not been set", "`Input Dialog` has not been set",
          "Reward Items Dialog` has not been set", "`Loading Object` has not been set"},
         "LoginSceneSQLite"},
        {"no player actions",
         {.actions = false},
         LogLevel::Warning,
         {"`Client Actions` has not been set"},
         "LoginSceneSQLite"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        logLines.clear();
        // A world of its own for each case: it goes away at the end of the round and takes its
        // instance with it, so the next one is not the second and does not destroy itself.
        World fresh;
        for (const char* scene : {"LoginSceneSQLite"}) {
            // The scene name is captured by value, as the function is called after this loop has
            // ended.
            fresh.RegisterScene(scene, [scene](World& into) { into.CreateObject(scene); });
        }
        Ref<GameInstance> started;
        // No case sets the dialogs, so their warnings can appear in other cases too; the checks
        // below only ask that the expected lines are there.
        fresh.Instantiate(ObjectTemplate{"GameInstance", [&](GameObject& root) {
                                             if (test.parts.service) {
                                                 root.AddComponent<GameServiceComponent>(*service);
                                             }
                                             GameInstance& instance =
                                                 root.AddComponent<GameInstance>();
                                             if (test.parts.database) {
                                                 instance.gameDatabase = &content.database;
                                             }
                                             if (test.parts.actions) {
                                                 instance.actions = actions.get();
                                             }
                                             started = &instance;
                                         }});
        fresh.Step(kFrame);
        ASSERT_TRUE(started) << "a lone instance keeps itself";
        for (const char* line : test.lines) {
            EXPECT_TRUE(Logged(test.level, line)) << line;
        }
        EXPECT_EQ(fresh.ActiveSceneName(), test.scene);
        EXPECT_EQ(GameInstance::GameService() != nullptr, test.parts.service);
    }
    EXPECT_EQ(GameInstance::Singleton(), nullptr)
        << "a freed instance leaves no dangling singleton";
}

// ---- Busy indicator ----

using BusyIndicator = ShellFixture;

// The count goes to 1 with the outer start, 2 with the inner start, 1 with the inner finish and 0
// with the outer finish; the callbacks sample it at the last two points.
TEST_F(BusyIndicator, OverlappingOperationsKeepItOnUntilTheLastFinishes) {
    StartInstance();
    bool nested = false;
    // Stays empty unless a callback ran, which tells a missing answer apart from a hidden
    // indicator.
    std::optional<bool> shownAfterInnerFinish;
    int countAfterInnerFinish = -1;
    // The second operation starts while the first is running, as a screen reacting to the
    // first notification would.
    service->onServiceStart.Add([&] {
        // The inner operation raises the same start event; without this guard it would start
        // another one each time and never end.
        if (nested) {
            return;
        }
        nested = true;
        service->GetAvailableLootBoxList(
            [&](const AvailableLootBoxListResult&) {
                shownAfterInnerFinish = LoadingShown();
                countAfterInnerFinish = GameInstance::Singleton()->countLoading;
            },
            [&](const std::string&) {
                shownAfterInnerFinish = LoadingShown();
                countAfterInnerFinish = GameInstance::Singleton()->countLoading;
            });
    });
    // Begins as true, so a callback that never runs fails the check below.
    bool shownAfterOuterFinish = true;
    // The error callback comes after the finish notification, so the indicator is already off when
    // it runs.
    service->GetItemList({}, [&](const std::string& error) {
        EXPECT_EQ(error, GameServiceErrorCode::INVALID_LOGIN_TOKEN) << "nobody signed in";
        shownAfterOuterFinish = LoadingShown();
    });

    ASSERT_TRUE(shownAfterInnerFinish.has_value());
    EXPECT_TRUE(*shownAfterInnerFinish);
    EXPECT_EQ(countAfterInnerFinish, 1);
    EXPECT_FALSE(shownAfterOuterFinish);
    EXPECT_EQ(GameInstance::Singleton()->countLoading, 0);
}

// If the count went below zero, two extra finishes would make it -2, and the next start would give
// -1 and not 1.
TEST_F(BusyIndicator, AFinishWithoutAStartLeavesTheCountAtZero) {
    GameInstance* instance = StartInstance();
    instance->HideLoading();
    instance->HideLoading();
    EXPECT_EQ(GameInstance::Singleton()->countLoading, 0);
    instance->ShowLoading();
    EXPECT_EQ(GameInstance::Singleton()->countLoading, 1);
    EXPECT_TRUE(LoadingShown());
    instance->HideLoading();
    EXPECT_EQ(GameInstance::Singleton()->countLoading, 0);
    EXPECT_FALSE(LoadingShown());
}

// ---- Error messages ----

using ErrorMessages = ShellFixture;

TEST_F(ErrorMessages, AreShownOneAtATimeInTheOrderReported) {
    GameInstance* instance = StartInstance();
    std::vector<std::string> actionsRun;
    // Five errors come in before any is confirmed, so one is on screen and four wait in the queue.
    instance->OnGameServiceError(GameServiceErrorCode::NOT_ENOUGH_SOFT_CURRENCY,
                                 [&] { actionsRun.push_back("first"); });
    instance->OnGameServiceError(GameServiceErrorCode::INVALID_LOGIN_TOKEN,
                                 [&] { actionsRun.push_back("second"); });
    // An empty key and an unknown one both give an empty text, yet each takes its turn in the
    // queue; the unknown key is also written to the log.
    instance->OnGameServiceError("");
    instance->OnGameServiceError("ERROR_NOBODY_KNOWS_THIS");
    instance->WarnNotEnoughStageStamina();

    const std::vector<std::string> expectedContents = {
        LanguageManager::GetText(GameServiceErrorCode::NOT_ENOUGH_SOFT_CURRENCY),
        LanguageManager::GetText(GameServiceErrorCode::INVALID_LOGIN_TOKEN), "", "",
        LanguageManager::GetText(GameServiceErrorCode::NOT_ENOUGH_STAGE_STAMINA)};
    // Guards against missing translations, with which the comparisons below would pass on empty
    // texts.
    ASSERT_FALSE(expectedContents[0].empty());
    ASSERT_EQ(messageDialog.shown.size(), 1u) << "one message at a time";
    for (std::size_t i = 0; i < expectedContents.size(); ++i) {
        ASSERT_EQ(messageDialog.shown.size(), i + 1);
        EXPECT_EQ(messageDialog.shown[i].title, "Error");
        EXPECT_EQ(messageDialog.shown[i].content, expectedContents[i]) << "message " << i;
        EXPECT_FALSE(messageDialog.shown[i].actionNo);
        EXPECT_FALSE(messageDialog.shown[i].actionCancel);
        // Pressing yes runs the message's action and closes it; the step then brings up the next
        // one, so shown grows by one each round until the queue is empty.
        messageDialog.PressYes();
        world.Step(kFrame);
    }
    EXPECT_EQ(messageDialog.shown.size(), expectedContents.size());
    EXPECT_EQ(actionsRun, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(instance->messageDialogData.empty());
    EXPECT_TRUE(Logged(LogLevel::Error, "OnGameServiceError: ERROR_NOBODY_KNOWS_THIS"));
}

TEST_F(ErrorMessages, AnOtherMessageOnScreenDelaysErrorsWithoutLosingThem) {
    GameInstance* instance = StartInstance();
    // Shown directly, not through the error queue; the queue has to wait as long as it is visible.
    instance->ShowMessageDialog("Info", "Something else");
    instance->OnGameServiceError(GameServiceErrorCode::NOT_ENOUGH_ITEMS);
    world.Step(kFrame);
    ASSERT_EQ(messageDialog.shown.size(), 1u);
    EXPECT_EQ(messageDialog.shown[0].title, "Info");

    messageDialog.PressYes();
    world.Step(kFrame);
    ASSERT_EQ(messageDialog.shown.size(), 2u);
    EXPECT_EQ(messageDialog.shown[1].content,
              LanguageManager::GetText(GameServiceErrorCode::NOT_ENOUGH_ITEMS));
}

// ---- Sign-in and the player's lists ----

class SignIn : public ShellFixture {
protected:
    /// Every cache holds exactly what the service lists for the signed-in player.
    void ExpectCachesMatchTheStore() {
        // Needs a signed-in player whose token is valid: the queries have no error callback, so a
        // refused one would compare nothing. The answers arrive before each call returns.
        service->GetAuthList([](const AuthListResult& r) {
            EXPECT_EQ(CachedIds<PlayerAuth>(), IdsOf(r.list));
            EXPECT_FALSE(r.list.empty());
        });
        service->GetCurrencyList([](const CurrencyListResult& r) {
            EXPECT_EQ(CachedIds<PlayerCurrency>(), IdsOf(r.list));
            EXPECT_EQ(r.list.size(), 2u);
        });
        service->GetFormationList([](const FormationListResult& r) {
            EXPECT_EQ(CachedIds<PlayerFormation>(), IdsOf(r.list));
            EXPECT_FALSE(r.list.empty());
        });
        service->GetItemList([](const ItemListResult& r) {
            EXPECT_EQ(CachedIds<PlayerItem>(), IdsOf(r.list));
            EXPECT_EQ(r.list.size(), 3u) << "the sword and two characters";
        });
        service->GetStaminaList([](const StaminaListResult& r) {
            EXPECT_EQ(CachedIds<PlayerStamina>(), IdsOf(r.list));
        });
        service->GetUnlockItemList([](const UnlockItemListResult& r) {
            EXPECT_EQ(CachedIds<PlayerUnlockItem>(), IdsOf(r.list));
        });
        service->GetClearStageList([](const ClearStageListResult& r) {
            EXPECT_EQ(CachedIds<PlayerClearStage>(), IdsOf(r.list));
        });
        // The loot boxes are no player records, so they are checked against the expected list
        // instead of the service's answer.
        EXPECT_EQ(GameInstance::AvailableLootBoxes(), std::vector<std::string>{"BOX_COMMON"});
    }
};

TEST_F(SignIn, ANamedPlayerIsStoredItsListsLoadedAndTheManageSceneOpened) {
    GameInstance* instance = StartInstance();
    const PlayerResult login = LoginNamedPlayer("Ann");

    instance->OnGameServiceLogin(login);

    ASSERT_NE(Player::CurrentPlayer(), nullptr);
    EXPECT_EQ(Player::CurrentPlayer()->id, login.player->id);
    EXPECT_EQ(service->GetPrefsPlayerId(), login.player->id);
    EXPECT_EQ(service->GetPrefsLoginToken(), login.player->loginToken);
    // A second store opened on the same path reads the file, not the memory of the first, so this
    // shows the id was really written.
    EXPECT_EQ(PreferencesStore(preferences->Path()).GetString("PLAYER_ID"), login.player->id)
        << "the sign-in is saved for the next launch";
    EXPECT_TRUE(inputDialog.dialog.shown.empty()) << "no name prompt";
    EXPECT_TRUE(AllListsLoaded());
    ExpectCachesMatchTheStore();
    EXPECT_EQ(GameInstance::Singleton()->countLoading, 0);
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(messageDialog.shown.empty());

    world.Step(kFrame);
    EXPECT_EQ(world.ActiveSceneName(), "ManageScene");
}

TEST_F(SignIn, OnlyAnEmptyOrWhiteSpaceNameAsksForANameFirst) {
    struct Case {
        const char* profileName;
        bool asksForName;
    };
    // Blank means more than ASCII spaces, as the fourth case shows, and a name with spaces around
    // a letter counts as a name.
    const Case cases[] = {{"", true},      {"   ", true},
                          {"\t\n ", true}, {"\xE3\x80\x80\xC2\xA0", true},
                          {"Ann", false},  {" A ", false}};
    GameInstance* instance = StartInstance();
    const PlayerResult guest = LoginGuest();
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("name '") + test.profileName + "'");
        inputDialog.Hide();
        inputDialog.dialog.shown.clear();
        // Cleared for each round, or a load from an earlier case would pass for one of this case.
        GameInstance::Singleton()->isPlayerItemListLoaded = false;
        PlayerResult result = guest;
        result.player->profileName = test.profileName;

        instance->OnGameServiceLogin(result);

        EXPECT_EQ(!inputDialog.dialog.shown.empty(), test.asksForName);
        EXPECT_EQ(GameInstance::Singleton()->isPlayerItemListLoaded, !test.asksForName);
    }
}

// Prompts are counted through: one at sign-in, a second after the empty name, and one more for
// each of the two refused names, which makes four before "Bob" is accepted.
TEST_F(SignIn, AGuestNamesItselfAndThenItsListsAreLoaded) {
    GameInstance* instance = StartInstance();
    instance->OnGameServiceLogin(LoginGuest());

    ASSERT_EQ(inputDialog.dialog.shown.size(), 1u);
    EXPECT_EQ(inputDialog.dialog.shown[0].title,
              LanguageManager::GetText("TEXT_TITLE_PROFILE_NAME_DIALOG"));
    EXPECT_EQ(inputDialog.dialog.shown[0].content,
              LanguageManager::GetText("TEXT_CONTENT_PROFILE_NAME_DIALOG"));
    EXPECT_EQ(inputDialog.placeHolder, LanguageManager::GetText("TEXT_PLACE_HOLDER_PROFILE_NAME"));
    EXPECT_GE(inputDialog.resets, 1);
    EXPECT_TRUE(PlayerItem::DataMap().empty()) << "nothing loads before the name is set";

    // A refused name shows the error; confirming it asks again.
    inputDialog.Type("");
    inputDialog.PressYes();
    ASSERT_EQ(messageDialog.shown.size(), 1u);
    EXPECT_EQ(messageDialog.shown[0].content,
              LanguageManager::GetText(GameServiceErrorCode::EMPTY_PROFILE_NAME));
    messageDialog.PressYes();
    ASSERT_EQ(inputDialog.dialog.shown.size(), 2u);

    // The prompt takes at most the rule's characters, and a name it refuses reaches no
    // service call: the store still holds no name.
    EXPECT_EQ(inputDialog.characterLimit, 24);
    // 25 characters are one over the limit of 24, and the second name holds a control character.
    // Type sets the text past the dialog's limit, so the rule itself has to refuse them.
    for (const auto& [typed, error] : std::vector<std::pair<std::string, const char*>>{
             {std::string(25, 'b'), GameServiceErrorCode::PROFILE_NAME_TOO_LONG},
             {"Bo\x01b", GameServiceErrorCode::INVALID_PROFILE_NAME}}) {
        inputDialog.Type(typed);
        inputDialog.PressYes();
        EXPECT_EQ(messageDialog.shown.back().content, LanguageManager::GetText(error));
        EXPECT_EQ(Player::CurrentPlayer()->profileName, "");
        messageDialog.PressYes();
    }
    ASSERT_EQ(inputDialog.dialog.shown.size(), 4u);

    inputDialog.Type("  Bob ");
    inputDialog.PressYes();
    EXPECT_EQ(Player::CurrentPlayer()->profileName, "Bob");
    EXPECT_TRUE(AllListsLoaded());
    ExpectCachesMatchTheStore();
    world.Step(kFrame);
    EXPECT_EQ(world.ActiveSceneName(), "ManageScene");
}

TEST_F(SignIn, FailedListsAreFetchedAgainOnConfirmAndTheSceneOpensAfterTheLast) {
    GameInstance* instance = StartInstance();
    instance->OnGameServiceLogin(LoginNamedPlayer("Ann"));
    world.Step(kFrame);
    const std::string token = Player::CurrentPlayer()->loginToken;
    // Spoils only the client's copy of the token, so the service refuses it until the real one is
    // put back.
    Player::CurrentPlayer()->loginToken = "stale";

    // The login had set all the flags, so loading has to clear them first; otherwise the first
    // retry that succeeds could open the scene with six lists still missing.
    instance->GetAllPlayerData(LoadAllPlayerDataState::GoToBattleScene);

    // Seven lists need the token; the loot boxes do not.
    EXPECT_EQ(messageDialog.shown.size(), 1u);
    EXPECT_EQ(instance->messageDialogData.size(), 6u) << "no error, and no retry, is lost";
    EXPECT_TRUE(GameInstance::Singleton()->isAvailableLootBoxListLoaded);
    EXPECT_EQ(GameInstance::Singleton()->countLoading, 0);

    Player::CurrentPlayer()->loginToken = token;
    // Each confirmation fetches one list again with the restored token. After the first six a list
    // is still missing, so the scene stays; the seventh completes them and opens the battle scene.
    for (int confirmed = 1; confirmed <= 7; ++confirmed) {
        ASSERT_TRUE(messageDialog.visible) << "error " << confirmed;
        EXPECT_EQ(messageDialog.shown.back().content,
                  LanguageManager::GetText(GameServiceErrorCode::INVALID_LOGIN_TOKEN));
        EXPECT_FALSE(AllListsLoaded());
        messageDialog.PressYes();
        world.Step(kFrame);
        if (confirmed < 7) {
            EXPECT_EQ(world.ActiveSceneName(), "ManageScene");
        }
    }
    EXPECT_TRUE(AllListsLoaded());
    EXPECT_EQ(world.ActiveSceneName(), "BattleScene");
    ExpectCachesMatchTheStore();
}

TEST_F(SignIn, SigningOutForgetsTheListsAndReturnsToTheLoginScene) {
    GameInstance* instance = StartInstance();
    instance->OnGameServiceLogin(LoginNamedPlayer("Ann"));
    world.Step(kFrame);
    ASSERT_EQ(world.ActiveSceneName(), "ManageScene");

    service->Logout([instance] { instance->OnGameServiceLogout(); });
    world.Step(kFrame);

    EXPECT_EQ(world.ActiveSceneName(), "LoginSceneSQLite");
    EXPECT_FALSE(GameInstance::Singleton()->isPlayerAuthListLoaded);
    EXPECT_FALSE(GameInstance::Singleton()->isAvailableLootBoxListLoaded);
    EXPECT_EQ(Player::CurrentPlayer(), nullptr);
}

TEST_F(SignIn, APreferenceTheDeviceCannotSaveIsToldAndStaysAsStored) {
    StartInstance();
    // A first save that succeeds puts 1 on disk, the value the failed save has to fall back to.
    preferences->SetInt("SETTING_VOLUME_ON_MASTER", 1);
    ASSERT_TRUE(preferences->Save());
    // A directory where the save writes its temporary file makes the save fail.
    std::filesystem::create_directory(directory.Path() / "prefs.json.tmp");
    preferences->SetInt("SETTING_VOLUME_ON_MASTER", 0);
    EXPECT_FALSE(preferences->Save());

    ASSERT_EQ(messageDialog.shown.size(), 1u);
    EXPECT_EQ(messageDialog.shown[0].content,
              LanguageManager::GetText(ScreenText::SETTINGS_NOT_SAVED));
    EXPECT_NE(messageDialog.shown[0].content, "");
    // The unsaved 0 is taken back in memory as well, so the game does not go on with a value the
    // next launch would not have.
    EXPECT_EQ(preferences->GetInt("SETTING_VOLUME_ON_MASTER"), 1);
}

TEST_F(SignIn, ASaveThatFailedBeforeTheInstanceStartedIsShownOnceItStarts) {
    // The consent is saved before there is an instance to show a message.
    std::filesystem::create_directory(directory.Path() / "prefs.json.tmp");
    preferences->SetInt("AGREED_START_POLICY", 1);
    EXPECT_FALSE(preferences->Save());

    // Start-up hides the dialogs, so the kept message has to be shown after that; otherwise it
    // would be gone at once.
    StartInstance();
    ASSERT_EQ(messageDialog.shown.size(), 1u);
    EXPECT_TRUE(messageDialog.visible);
    EXPECT_EQ(messageDialog.shown[0].content,
              LanguageManager::GetText(ScreenText::SETTINGS_NOT_SAVED));
}

// ---- Without the screens' dialogs ----

using WithoutDialogs = ShellFixture;

TEST_F(WithoutDialogs, EveryDialogStepWarnsAndTheSignInStillCompletes) {
    GameInstance* instance = StartInstance({.dialogs = false});
    // Start-up has already logged the same warnings; clearing them makes sure the checks below
    // find new ones.
    logLines.clear();

    // With no dialog there is nothing to confirm, so the action must not run and the message is
    // dropped instead of queued.
    instance->OnGameServiceError(GameServiceErrorCode::NOT_ENOUGH_ITEMS, [] { FAIL(); });
    EXPECT_TRUE(Logged(LogLevel::Warning, "`Message Dialog` has not been set"));
    EXPECT_TRUE(instance->messageDialogData.empty()) << "nothing piles up unseen";
    world.Step(kFrame);

    instance->ShowRewardItemsDialog({});
    EXPECT_TRUE(Logged(LogLevel::Warning, "Reward Items Dialog` has not been set"));

    instance->SetProfileName();
    EXPECT_TRUE(Logged(LogLevel::Warning, "`Input Dialog` has not been set"));

    instance->OnGameServiceLogin(LoginNamedPlayer("Ann"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "`Loading Object` has not been set"));
    // Counting goes on without the loading object, so starts and finishes still have to balance.
    EXPECT_EQ(GameInstance::Singleton()->countLoading, 0);
    EXPECT_TRUE(AllListsLoaded());
    world.Step(kFrame);
    EXPECT_EQ(world.ActiveSceneName(), "ManageScene");
}

} // namespace
} // namespace qelmo::testing
