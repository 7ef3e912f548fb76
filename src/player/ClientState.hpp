// The client's state in one owner: the caches of the player's records (and of the loot
// boxes on offer), the signed-in player, the game database the records read, and the live
// game instance and battle manager. Whoever runs a client (the game, `qelmo-cli`, a test) creates
// one before anything reads a cache and destroys it when done; destroying it forgets everything,
// and a new owner starts empty. The design's process-wide accessors (`Player::CurrentPlayer`, the
// `DataMap` of each record kind, `GameInstance::Singleton`, `GamePlayManager::Singleton`) stay, as
// thin forwarders to the current owner. Main thread only, like the caches.
#pragma once

#include "player/PlayerItemIndex.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace qelmo {

class CharacterItem;
class GameDatabase;
class GameInstance;
class GamePlayManager;
struct Player;
struct PlayerAuth;
struct PlayerBattle;
struct PlayerClearStage;
struct PlayerCurrency;
struct PlayerFormation;
struct PlayerItem;
struct PlayerStamina;
struct PlayerUnlockItem;

class ClientState {
public:
    /// The cache of one record kind: the record objects themselves under their ids.
    template <class Record> using Records = std::map<std::string, std::shared_ptr<Record>>;

    /// Listeners kept until removed by the id they were given.
    struct Listeners {
        int lastId = 0;
        std::map<int, std::function<void()>> byId;
    };

    /// Becomes the current owner until it is destroyed. There is one at a time: making a
    /// second while one lives throws std::logic_error (destroy the old one first).
    ClientState();
    /// Kept aside: a state of a client that runs inside another one (the preparation panel's
    /// headless fights inside the game). It is current only while an Activation of it lives,
    /// so the other client's caches are never read or written meanwhile.
    struct Standby {};
    explicit ClientState(Standby) {}
    ~ClientState();
    ClientState(const ClientState&) = delete;
    ClientState& operator=(const ClientState&) = delete;

    /// Makes a state kept aside the current owner for its own lifetime, then puts back the
    /// owner that was current before (or none).
    class Activation {
    public:
        explicit Activation(ClientState& state) : previous_(current_) { current_ = &state; }
        ~Activation() { current_ = previous_; }
        Activation(const Activation&) = delete;
        Activation& operator=(const Activation&) = delete;

    private:
        ClientState* previous_;
    };

    /// The current owner; throws std::logic_error when there is none, because a client
    /// that forgot to create its state would otherwise share one silently.
    static ClientState& Current();
    /// The current owner, or none: for clean-ups that may run after it has gone.
    static ClientState* TryCurrent() { return current_; }

    template <class Record> Records<Record>& RecordsOf() {
        return std::get<Records<Record>>(records_);
    }

    /// Called by a cache as it puts `after` in the place of `before` (either may be none), so
    /// that the item cache's index follows; records of other kinds are not indexed.
    template <class Record> void Refile(const Record*, const Record*) {}
    void Refile(const PlayerItem* before, const PlayerItem* after);
    /// The item cache's index by wearer and by definition.
    const PlayerItemIndex& ItemIndex() const { return itemIndex_; }

    /// Signs the client out: nobody is current, and the caches of players, sign-ins,
    /// currencies, formations, items, staminas and unlocks are emptied. Stage clears and
    /// battles (keyed by player) and the loot boxes on offer stay.
    void SignOut();

    /// The game database the records read for their computed members; not owned.
    const GameDatabase* gameDatabase = nullptr;
    /// The signed-in player's id; empty when nobody is signed in.
    std::string currentPlayerId;
    /// The loot boxes the player may open, as last reported by the service.
    std::vector<std::string> availableLootBoxes;
    /// Foe definitions the game database does not register, by id, named by the battle
    /// for the length of a fight (see ItemWithLevel); not owned.
    std::unordered_map<std::string, const CharacterItem*> foeDefinitions;
    /// The battle's pause and resume listeners (GameModel).
    Listeners pauseListeners;
    Listeners unPauseListeners;
    /// Set while the player entered the stage flow from the arena (GameModel); never stored.
    bool arenaMode = false;
    /// Set by a lost fight until the next screen has pointed at getting stronger (GameModel);
    /// never stored.
    bool lostFightHint = false;
    /// The live game instance and battle manager, set and cleared by themselves; not owned.
    GameInstance* gameInstance = nullptr;
    GamePlayManager* gamePlayManager = nullptr;

private:
    std::tuple<Records<Player>, Records<PlayerAuth>, Records<PlayerBattle>,
               Records<PlayerClearStage>, Records<PlayerCurrency>, Records<PlayerFormation>,
               Records<PlayerItem>, Records<PlayerStamina>, Records<PlayerUnlockItem>>
        records_;
    PlayerItemIndex itemIndex_;

    // The one process-wide pointer the forwarders read.
    static inline ClientState* current_ = nullptr;
};

} // namespace qelmo
