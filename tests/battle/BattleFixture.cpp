/*
 * Prepares a small game in memory, runs fights in it and records them as text. The constructor
 * fills the content database, which a test may still change before SignIn builds the service, the
 * engine with its scenes and the game instance, and logs a guest in. StartRun then opens a stage,
 * and RunUntil steps frames until a condition holds. Each time the battle scene loads, its manager
 * is connected to the same event log and recording screens, so the outcome is read from those and
 * not from the scene.
 */
#include "BattleFixture.hpp"

#include "battle/scene/BattleScene.hpp"
#include "battle/scene/GamePlayFormation.hpp"
#include "battle/scene/UnitName.hpp"
#include "definitions/Formation.hpp"
#include "engine/core/World.hpp"
#include "player/Player.hpp"
#include "player/PlayerAuth.hpp"
#include "player/PlayerClearStage.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"
#include "player/PlayerUnlockItem.hpp"
#include "shell/GameInstance.hpp"
#include "shell/GameServiceComponent.hpp"
#include "shell/IMessageDialog.hpp"

#include <cstdlib>
#include <sstream>

namespace qelmo::testing {

namespace {

// The constructor freezes the device clock at this value, so results do not depend on when the
// tests run.
constexpr std::int64_t kStartTime = 63933580800000;

// Confirms nothing: errors reach the fixture through the game instance's error event.
class SilentDialog : public IMessageDialog {
public:
    bool IsVisible() const override { return false; }
    void Show(const Data&) override {}
    void Hide() override {}
};

// The game instance gets a plain pointer to this, so it has to outlive the engine. It is shared by
// the whole process and therefore serves one fixture at a time.
std::unique_ptr<SilentDialog> errorDialog;

} // namespace

// --- events ------------------------------------------------------------------------------

std::string EventLog::Name(const CharacterEntity* unit) {
    return UnitName(unit);
}

void EventLog::OnWave(int wave) {
    lines.push_back("wave " + std::to_string(wave));
}

// The last number is the count the unit had when its turn came, as in "turn F0 16". Tests read it
// from behind the last space, so it has to stay at the end.
void EventLog::OnTurn(const CharacterEntity& unit, int count) {
    ++turns;
    lines.push_back("turn " + Name(&unit) + " " + std::to_string(count));
}

void EventLog::OnAction(const CharacterEntity& unit, int action, const CharacterEntity* target) {
    lines.push_back("action " + Name(&unit) + " " + std::to_string(action) + " " + Name(target));
}

// The flags come last and only when set, so "hit P0 F1 12" is also a prefix of the critical and
// blocked forms.
void EventLog::OnHit(const CharacterEntity* attacker, const CharacterEntity& target, int amount,
                     bool critical, bool blocked) {
    lines.push_back("hit " + Name(attacker) + " " + Name(&target) + " " + std::to_string(amount) +
                    (critical ? " critical" : "") + (blocked ? " blocked" : ""));
}

void EventLog::OnMiss(const CharacterEntity* attacker, const CharacterEntity& target) {
    lines.push_back("miss " + Name(attacker) + " " + Name(&target));
}

void EventLog::OnHeal(const CharacterEntity*, const CharacterEntity& unit, int amount) {
    lines.push_back("heal " + Name(&unit) + " " + std::to_string(amount));
}

void EventLog::OnPoison(const CharacterEntity*, const CharacterEntity& unit, int amount) {
    lines.push_back("poison " + Name(&unit) + " " + std::to_string(amount));
}

void EventLog::OnBuff(const CharacterEntity& unit, std::string_view id, int turns) {
    lines.push_back("buff " + Name(&unit) + " " + std::string(id) + " " + std::to_string(turns));
}

// The prefix "buff" selects these lines too; "buff " with the space selects just the starts.
void EventLog::OnBuffEnd(const CharacterEntity& unit, std::string_view id) {
    lines.push_back("buffEnd " + Name(&unit) + " " + std::string(id));
}

void EventLog::OnDeath(const CharacterEntity& unit) {
    lines.push_back("death " + Name(&unit));
}

void EventLog::OnRevive(const CharacterEntity& unit) {
    lines.push_back("revive " + Name(&unit));
}

void EventLog::OnEnd(int battleResult) {
    result = battleResult;
    lines.push_back("end " + std::to_string(battleResult));
}

std::vector<std::string> EventLog::With(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a starts-with test. An empty prefix returns every line.
        if (line.rfind(prefix, 0) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

// --- content -----------------------------------------------------------------------------

BattleFixture::BattleFixture() {
    tier = &database.arena.Create<ItemTier>();
    tier->id = "TIER";
    tier->maxLevel = 20;
    tier->expTable = Int32Attribute(100, 2000, 1.0f);
    model = &database.arena.Create<ModelData>();
    model->id = "FIGURE";
    swing = &database.arena.Create<AttackAnimationData>();
    swing->animationDuration = 1;
    swing->hitDurationRate = 0.5f;
    hero = &AddCharacter("HERO", 400, 60, 10, 12);
    slime = &AddCharacter("SLIME", 40, 12, 2, 8);
    // The guest's team comes from this list, here filling slots 0 to 2. A test that needs another
    // team replaces the list before SignIn.
    database.startCharacters = {hero, hero, hero};
    Formation& formation = database.arena.Create<Formation>();
    formation.id = "FORMATION_1";
    database.stageFormations = {&formation};
    database.stageStamina.maxAmountTable = Int32Attribute(100, 100, 1.0f);
    database.stageStamina.recoverDuration = 60;
    database.playerMaxLevel = 10;
    // The gap between the two rates, with the critical and block chances below, leaves the random
    // draws something to change, so fights with different seeds can differ.
    database.minAtkVaryRate = 0;
    database.maxAtkVaryRate = 0.1f;
    CalculationAttributes base;
    base.critDamageRate = 1.5f;
    base.blockDamageRate = 2;
    base.critChance = 0.1f;
    base.blockChance = 0.1f;
    database.characterBaseAttributes = base;
    // Three foes and then two: tests count on two waves and five foe deaths.
    stage = &AddStage("STAGE_1", {{slime, slime, slime}, {slime, slime}});

    preferences = std::make_unique<PreferencesStore>((directory.Path() / "prefs.json").string());
    clock.Freeze(kStartTime);
    // Log output is dropped during the test. The sink is global, so the old one is kept for the
    // destructor to put back.
    previousSink = Log::SetSink([](LogLevel, std::string_view) {});
}

BattleFixture::~BattleFixture() {
    // The engine goes first, while the service, the actions, the dialog and the recorders that its
    // components point to still exist. Without a SignIn the pointer is empty and the reset does
    // nothing.
    engine.reset();
    Log::SetSink(previousSink);
    errorDialog.reset();
}

// Uses tier, model and swing, so the constructor has to create those before its first call.
// Accuracy and evasion are the same for every character made here.
CharacterItem& BattleFixture::AddCharacter(const std::string& id, float hp, float pAtk, float pDef,
                                           float spd) {
    CharacterItem& character = database.arena.Create<CharacterItem>();
    character.id = id;
    character.itemTier = tier;
    character.model = model;
    character.attackAnimations = {swing};
    // Both ends of the range get the same number, so a stat keeps its value at every level and
    // expected amounts can be worked out by hand. Fractions are cut off: 12.7 becomes 12.
    auto flat = [](float value) {
        return Int32Attribute(static_cast<int>(value), static_cast<int>(value), 1.0f);
    };
    character.attributes.hp = flat(hp);
    character.attributes.pAtk = flat(pAtk);
    character.attributes.pDef = flat(pDef);
    character.attributes.spd = flat(spd);
    character.attributes.acc = flat(20);
    character.attributes.eva = flat(10);
    database.items.push_back(&character);
    return character;
}

// The skill is not listed in the database; it enters a fight through the skills of a character
// that points to it.
Skill& BattleFixture::AddSkill(const std::string& id) {
    Skill& skill = database.arena.Create<Skill>();
    skill.id = id;
    return skill;
}

Stage& BattleFixture::AddStage(const std::string& id,
                               std::vector<std::vector<CharacterItem*>> waves, int stageNumber) {
    Stage& created = database.arena.Create<Stage>();
    created.id = id;
    created.stageNumberIntA = stageNumber;
    created.requireStamina = 1;
    for (const auto& foes : waves) {
        StageWave wave;
        for (CharacterItem* foe : foes) {
            // A null foe is added as well, so those behind it keep their slots: slime, null, slime
            // fills slots 0 and 2.
            wave.foes.push_back({foe, 1});
        }
        created.waves.push_back(wave);
    }
    database.stages.push_back(&created);
    return created;
}

// --- running -----------------------------------------------------------------------------

void BattleFixture::SignIn() {
    SQLiteGameServiceSettings settings;
    settings.dbPath = (directory.Path() / "qelmoDb.sqlite3").string();
    settings.passwordHashCost = PasswordHashCost::Minimum();
    service = std::make_unique<SQLiteGameService>(database, *preferences, clock, settings);
    service->Seed(7);
    actions = std::make_unique<ClientActions>(*service);
    engine = std::make_unique<Engine>(platform);
    World& world = engine->GetWorld();
    for (const char* scene : {"LoginSceneSQLite", "ManageScene"}) {
        world.RegisterScene(scene, [scene](World& into) { into.CreateObject(scene); });
    }
    // The builder runs at each load of the scene, so a restart gets a newly connected manager. The
    // test's own hook comes last and can replace what is set here.
    world.RegisterScene(kBattleSceneName, [this](World& into) {
        BuildBattleScene(into, BattleRunOf(into), {[this](GamePlayManager& manager) {
                             manager.preferences = preferences.get();
                             manager.actions = actions.get();
                             manager.observers.Subscribe(events);
                             manager.uiWin = &win;
                             manager.uiLose = &lose;
                             manager.uiCharacterActionManager = &menu;
                             manager.uiPauseGame = &pause;
                             if (configureManager) {
                                 configureManager(manager);
                             }
                         }});
    });
    errorDialog = std::make_unique<SilentDialog>();
    world.Instantiate(
        ObjectTemplate{"GameInstance", [&](GameObject& root) {
                           root.AddComponent<GameServiceComponent>(*service);
                           GameInstance& instance = root.AddComponent<GameInstance>();
                           instance.gameDatabase = &database;
                           instance.actions = actions.get();
                           instance.messageDialog = errorDialog.get();
                           // Subscribed while the object is being built, so errors from the first
                           // frame on are recorded.
                           instance.onServiceError.Add(
                               [this](const std::string& errorKey) { errors.push_back(errorKey); });
                       }});
    engine->RunFrame();
    service->GuestLogin("device-1", [](const PlayerResult& result) {
        GameInstance::Singleton()->OnGameServiceLogin(result);
    });
    // A guest has no profile name yet; skip the name prompt and load the lists.
    GameInstance::Singleton()->GetAllPlayerData(LoadAllPlayerDataState::GoToManageScene);
    engine->RunFrame();
    // A failed ASSERT leaves just this function; the calling test carries on after it.
    ASSERT_NE(Player::CurrentPlayer(), nullptr) << "the guest did not sign in";
}

// Clears what FightOver looks at, so an earlier run cannot end this one. The event log, its result
// and the count of losses are kept, and a test with several runs clears what it compares. A
// refused stage is not reported here but shows up in errors.
void BattleFixture::StartRun(const Stage& runStage, std::uint64_t seed) {
    ended_ = false;
    win.shown.reset();
    BaseGamePlayManager::StartStage(*actions, BattleRun{&runStage, nullptr, seed, {}});
    engine->RunFrame();
}

bool BattleFixture::RunUntil(const std::function<bool()>& done, double gameSeconds,
                             double frameSeconds) {
    World& world = engine->GetWorld();
    platform.SetFrameInterval(frameSeconds);
    // The limit is in scaled time, so a fight at double speed uses it up twice as fast, and a
    // paused one does not use it at all. The condition is tested before the first frame, so one
    // that already holds costs no frame.
    const double until = world.GetTime().ScaledTime() + gameSeconds;
    // At 60 frames a second, 600 seconds take about 36000 frames, far below the cap, which
    // therefore matters when time stands still.
    long long frames = 0;
    while (!done()) {
        // Frames of no length make no game time: count them as well.
        if (world.GetTime().ScaledTime() > until || ++frames > 2000000) {
            return false;
        }
        if (world.ActiveSceneName() == "ManageScene") {
            ended_ = true; // given up: the instance went back to the management scene
        }
        // When no jump is possible an ordinary frame is run instead, so each pass moves the world
        // on.
        if (!engine->SkipToNextTimer(1.0)) {
            engine->RunFrame();
        }
    }
    return true;
}

bool BattleFixture::RunUntilPlayerTurn() {
    // Forgets a menu left open by an earlier turn, so the call waits for the next time it is
    // shown. The wait also ends with the fight, which is why the menu is checked once more for the
    // result.
    menu.visible = false;
    return RunUntil([&] { return menu.visible || FightOver() || lose.shown > 0; }) && menu.visible;
}

CharacterEntity* BattleFixture::Unit(bool player, int slot) const {
    GamePlayManager* manager = GamePlayManager::Singleton();
    if (!manager) {
        return nullptr;
    }
    auto& characters = (player ? manager->playerFormation : manager->foeFormation)->characters;
    // Uses find because indexing the map would add an empty entry for a missing slot and change
    // the formation.
    auto found = characters.find(slot);
    return found == characters.end() ? nullptr : found->second;
}

} // namespace qelmo::testing
