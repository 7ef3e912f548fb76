/*
 * Registers the game's four scenes and its settings panel with the world, each as a function that
 * builds it from the shared context. Registering builds nothing: the functions run when a scene is
 * loaded or the panel is opened, and read the context then. They hold it by reference, so it must
 * outlive the world's use of them. Each scene also adds a music object naming its track.
 */
#include "app/game/GameScenes.hpp"

#include "app/game/BattleSounds.hpp"
#include "app/game/GameContext.hpp"
#include "app/game/GameInstanceObject.hpp"
#include "audio/AudioManager.hpp"
#include "audio/CreateMusic.hpp"
#include "audio/GameMusic.hpp"
#include "audio/GameSounds.hpp"
#include "battle/scene/BattleScene.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "engine/core/World.hpp"
#include "login/LoginScene.hpp"
#include "privacy/PrivacyScene.hpp"
#include "settings/PlayerSaveActions.hpp"
#include "settings/SettingsPanel.hpp"
#include "ui/ManageScene.hpp"
#include "ui/battle/UIBattleScreens.hpp"

namespace qelmo {

namespace {

PrivacySceneSettings PrivacySettings(GameContext& context) {
    return {&context.preferences, &context.analytics, &context.device, context.privacyLinks,
            &context.theme};
}

// Without save actions the buttons get no functions at all. Otherwise each one captures the
// pointer itself, not this function's local, so it stays usable after the return for as long as
// the actions live.
SettingsPanelSettings::SaveButtons SaveButtonsOf(GameContext& context) {
    PlayerSaveActions* saves = context.saves;
    if (saves == nullptr) {
        return {};
    }
    return {[saves] { saves->Export(); }, [saves] { saves->AskToImport(); },
            [saves] { saves->AskToDeleteAccount(); }};
}

// The scene's music: the one music object eases over to this track.
void SceneMusic(World& world, const GameContext& context, const char* track) {
    auto& music = world.CreateObject("SceneMusic").AddComponent<CreateMusic>();
    music.track = track;
    music.audioManager = context.audioManager;
}

} // namespace

void RegisterGameScenes(World& world, GameContext& context) {
    world.RegisterScene(kPrivacySceneName, [&context](World& into) {
        BuildPrivacyScene(into, PrivacySettings(context));
        SceneMusic(into, context, GameSounds::MenuMusic);
    });
    world.RegisterScene(kLoginSceneName, [&context](World& into) {
        // Comes before the login screen is built. Coming back to this scene finds the live
        // instance and makes no second one.
        EnsureGameInstance(into, context);
        BuildLoginScene(
            into,
            {.device = &context.device, .actions = &context.actions, .theme = &context.theme});
        SceneMusic(into, context, GameSounds::MenuMusic);
    });
    world.RegisterScene(kManageSceneName, [&context](World& into) {
        ManageSceneSetup setup;
        setup.actions = &context.actions;
        setup.preferences = &context.preferences;
        setup.theme = &context.theme;
        // The panel is looked up by name when the button is used, so it does not matter that its
        // template is registered further down. It opens in the running world, without a scene
        // change.
        setup.openSettings = [&into] { into.Instantiate(kSettingsPanelName); };
        setup.runSeed = context.runSeeds;
        setup.winChance = context.winChance;
        setup.replays = context.replays;
        BuildManageScene(into, setup);
        SceneMusic(into, context, GameSounds::MenuMusic);
    });
    world.RegisterScene(kBattleSceneName, [&context](World& into) {
        BuildBattleScene(
            into, BattleRunOf(into), {[&context, &into](GamePlayManager& manager) {
                // The manager gets its preferences and actions before the screens, the sounds and
                // the fight watcher are attached to it, so each of them meets a manager that
                // already has both.
                manager.preferences = &context.preferences;
                manager.actions = &context.actions;
                UIBattleScreensSettings screens;
                screens.theme = &context.theme;
                screens.lowerMusic = [&into] {
                    // Looked up at each call instead of being kept, since the music object may not
                    // exist. If it or its component is missing, the volume is left alone.
                    GameObject* object = into.Find(CreateMusic::kMusicObjectName);
                    if (GameMusic* music = object ? object->GetComponent<GameMusic>() : nullptr) {
                        music->SetLowVolume();
                    }
                };
                screens.openSettings = [&into] { into.Instantiate(kSettingsPanelName); };
                UIBattleScreens& shown = UIBattleScreens::Attach(into, manager, screens);
                // Sits on the screens' own object, so the sounds go when the screens do.
                auto& sounds = shown.GetGameObject().AddComponent<BattleSounds>();
                sounds.audioManager = context.audioManager;
                sounds.Listen(manager);
                if (context.watchFight) {
                    context.watchFight(manager);
                }
            }});
        SceneMusic(into, context, GameSounds::BattleMusic);
    });
    world.RegisterTemplate(ObjectTemplate{
        kSettingsPanelName, [&context](GameObject& root) {
            // Put together anew for each panel opened, so the save buttons and the audio manager
            // are those the context holds at that moment.
            BuildSettingsPanel(root, {&context.languages, PrivacySettings(context), &context.theme,
                                      context.audioManager, SaveButtonsOf(context)});
        }});
}

} // namespace qelmo
