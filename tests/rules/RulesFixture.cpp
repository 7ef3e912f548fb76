/*
 * Runs rule tests against a real service and checks the outcome in its SQLite file. The
 * constructor prepares the clock, random seed and first guest; the operation helpers then call the
 * service through Ask, which turns its two callbacks into an Answer. The reading helpers bypass
 * the service and query `store`, mostly for the guest in `player`. The service's idea of who is
 * calling comes from ActAs instead, so a test that changes guests has to keep both in step.
 */
#include "RulesFixture.hpp"

#include "player/PlayerFormation.hpp"
#include "service/Consts.hpp"
#include "service/store/DbRecords.hpp"

namespace qelmo::testing {

namespace {

// The path must match the one `store` opens in the constructor, or the helpers would read a
// different database. The minimum hash cost keeps password hashing cheap, as every test builds its
// own service.
SQLiteGameServiceSettings StoreIn(const TempDirectory& directory) {
    SQLiteGameServiceSettings settings;
    settings.dbPath = directory.File("store.sqlite3");
    settings.passwordHashCost = PasswordHashCost::Minimum();
    return settings;
}

} // namespace

// Members are built in declaration order, not in the order of this list: the directory before the
// paths taken from it, the content, clock and preferences before the service that receives them,
// and the service before the second connection.
RulesFixture::RulesFixture()
    : startTime(DeviceClock::ToMilliseconds({2026, 3, 1, 12, 0, 0, 0})),
      preferences(directory.File("preferences")),
      service(content.database, preferences, clock, StoreIn(directory)),
      store(directory.File("store.sqlite3")) {
    // Freezing the clock, setting the database and seeding come before the sign-in, so the first
    // guest is created at a known time and with repeatable draws.
    clock.Freeze(startTime);
    BasePlayerData::SetGameDatabase(&content.database);
    service.Seed(1);
    player = SignIn("device-1");
}

RulesFixture::~RulesFixture() = default;

// The guest becomes the caller of later service calls, but the `player` member stays as it was.
// Write `player = SignIn(...)` when Balance, UnitsOf and the other reading helpers should follow
// the new guest.
Player RulesFixture::SignIn(const std::string& deviceId) {
    auto answer = Ask<PlayerResult>(
        [&](auto onSuccess, auto onError) { service.GuestLogin(deviceId, onSuccess, onError); });
    EXPECT_TRUE(answer.Ok()) << answer.error;
    ActAs(*answer->player);
    return *answer->player;
}

void RulesFixture::ActAs(const Player& signedIn) {
    // The client gets its own copy, so later changes to the argument do not reach it. The current
    // player and the stored id and token must name the same guest.
    Player::SetCurrentPlayer(std::make_shared<Player>(signedIn));
    // What SetPrefsLogin stores, without its save to disk: the tests never read the file.
    preferences.SetString(Consts::KeyPlayerId, signedIn.id);
    preferences.SetString(Consts::KeyLoginToken, signedIn.loginToken);
}

// The operation wrappers share this shape. Ask's callbacks write to a local answer by reference,
// so the service has to call one of them before its own call returns. If neither ran, Ok() would
// be false and the error text empty.
Answer<StartStageResult> RulesFixture::StartStage(const std::string& stageId) {
    return Ask<StartStageResult>(
        [&](auto onSuccess, auto onError) { service.StartStage(stageId, onSuccess, onError); });
}

// The session, outcome and number of dead characters go through unchecked, so a test can also send
// a finished session or a lost battle.
Answer<FinishStageResult> RulesFixture::FinishStage(const std::string& session,
                                                    std::uint16_t battleResult,
                                                    std::int32_t deadCharacters) {
    return Ask<FinishStageResult>([&](auto onSuccess, auto onError) {
        service.FinishStage(session, battleResult, deadCharacters, onSuccess, onError);
    });
}

FinishStageResult RulesFixture::Win(const std::string& stageId, std::int32_t deadCharacters) {
    const auto started = StartStage(stageId);
    EXPECT_TRUE(started.Ok()) << started.error;
    // Without a result there is no session to finish, and reading it would dereference an empty
    // optional. EXPECT with an explicit return is used because ASSERT cannot leave a function that
    // returns a value.
    if (!started.Ok()) {
        return {};
    }
    const auto finished =
        FinishStage(started->session, BaseGameService::BATTLE_RESULT_WIN, deadCharacters);
    EXPECT_TRUE(finished.Ok()) << finished.error;
    return finished.Ok() ? *finished.result : FinishStageResult{};
}

Answer<CurrencyResult> RulesFixture::Revive() {
    return Ask<CurrencyResult>(
        [&](auto onSuccess, auto onError) { service.ReviveCharacters(onSuccess, onError); });
}

// The keys of `materials` are ids of item records, not of definitions, and the values are units.
// Materials that are worn or in a team are passed over without an error, so Ok() alone does not
// show that they were consumed.
Answer<ItemResult> RulesFixture::LevelUp(const std::string& itemId, const ItemAmounts& materials) {
    return Ask<ItemResult>([&](auto onSuccess, auto onError) {
        service.LevelUpItem(itemId, materials, onSuccess, onError);
    });
}

Answer<ItemResult> RulesFixture::Evolve(const std::string& itemId, const ItemAmounts& materials) {
    return Ask<ItemResult>([&](auto onSuccess, auto onError) {
        service.EvolveItem(itemId, materials, onSuccess, onError);
    });
}

// A sale can succeed and still sell nothing, since worn equipment and team members are skipped.
// Check deleteItemIds or the stored rows to see what went.
Answer<ItemResult> RulesFixture::Sell(const ItemAmounts& items) {
    return Ask<ItemResult>(
        [&](auto onSuccess, auto onError) { service.SellItems(items, onSuccess, onError); });
}

Answer<ItemResult> RulesFixture::Equip(const std::string& characterId,
                                       const std::string& equipmentId,
                                       const std::string& position) {
    return Ask<ItemResult>([&](auto onSuccess, auto onError) {
        service.EquipItem(characterId, equipmentId, position, onSuccess, onError);
    });
}

// The equipment's id is enough, because its own record stores who wears it and where.
Answer<ItemResult> RulesFixture::UnEquip(const std::string& equipmentId) {
    return Ask<ItemResult>([&](auto onSuccess, auto onError) {
        service.UnEquipItem(equipmentId, onSuccess, onError);
    });
}

// The index is passed on unchanged, even when negative or too large. Rewards depend on the
// service's generator, so call service.Seed first when a test relies on particular draws.
Answer<ItemResult> RulesFixture::OpenLootBox(const std::string& lootBoxId, std::int32_t packIndex) {
    return Ask<ItemResult>([&](auto onSuccess, auto onError) {
        service.OpenLootBox(lootBoxId, packIndex, onSuccess, onError);
    });
}

Answer<PlayerResult> RulesFixture::SelectFormation(const std::string& formationId) {
    return Ask<PlayerResult>([&](auto onSuccess, auto onError) {
        service.SelectFormation(formationId, onSuccess, onError);
    });
}

// Moving a team member onto an occupied slot swaps the two, so one call can change two slots.
Answer<FormationListResult> RulesFixture::SetFormation(const std::string& characterId,
                                                       const std::string& formationId,
                                                       std::int32_t position) {
    return Ask<FormationListResult>([&](auto onSuccess, auto onError) {
        service.SetFormation(characterId, formationId, position, onSuccess, onError);
    });
}

Answer<PlayerResult> RulesFixture::ValidateLoginToken() {
    return Ask<PlayerResult>([&](auto onSuccess, auto onError) {
        // False keeps the login token as it is, so the one ActAs stored stays usable for later
        // calls.
        service.ValidateLoginToken(false, onSuccess, onError);
    });
}

// A missing row gives -1, which keeps it apart from a balance of 0. The value comes from the
// store, not from the client's cache.
std::int32_t RulesFixture::Balance(const std::string& currencyId) const {
    auto rows = store.ExecuteReader(
        "SELECT amount FROM playerCurrency WHERE playerId=@playerId AND dataId=@dataId",
        {{"@playerId", player.id}, {"@dataId", currencyId}});
    return rows.Read() ? rows.GetInt32(0) : -1;
}

// This only updates: without a row for the currency nothing happens and no row is added. The
// client's cached balance is not changed either.
void RulesFixture::SetBalance(const std::string& currencyId, std::int32_t amount) {
    store.ExecuteNonQuery(
        "UPDATE playerCurrency SET amount=@amount WHERE playerId=@playerId AND dataId=@dataId",
        {{"@amount", amount}, {"@playerId", player.id}, {"@dataId", currencyId}});
}

// A player without a stamina row gets a default record, so a test cannot tell from this alone that
// the row is missing.
PlayerStamina RulesFixture::Stamina() const {
    auto rows = store.ExecuteReader("SELECT * FROM playerStamina WHERE playerId=@playerId",
                                    {{"@playerId", player.id}});
    return rows.Read() ? DbRecords::ToPlayerStamina(rows) : PlayerStamina{};
}

// Amount and time are set together because recovery counts from recoveredTime. At five minutes a
// point, a time 14 minutes before the clock leaves two whole points to collect.
void RulesFixture::SetStamina(std::int32_t amount, std::int64_t recoveredTime) {
    store.ExecuteNonQuery(
        "UPDATE playerStamina SET amount=@amount, recoveredTime=@recoveredTime "
        "WHERE playerId=@playerId",
        {{"@amount", amount}, {"@recoveredTime", recoveredTime}, {"@playerId", player.id}});
}

// The lookup goes by session alone, so it also finds battles of guests other than `player`. An
// unknown session gives a default record.
PlayerBattle RulesFixture::Battle(const std::string& session) const {
    auto rows = store.ExecuteReader("SELECT * FROM playerBattle WHERE session=@session",
                                    {{"@session", session}});
    return rows.Read() ? DbRecords::ToPlayerBattle(rows) : PlayerBattle{};
}

// The search is by id whoever owns the item, and no value means the record is gone, for example
// after a sale.
std::optional<PlayerItem> RulesFixture::Item(const std::string& itemId) const {
    auto rows = store.ExecuteReader("SELECT * FROM playerItem WHERE id=@id", {{"@id", itemId}});
    if (!rows.Read()) {
        return std::nullopt;
    }
    return DbRecords::ToPlayerItem(rows);
}

std::vector<PlayerItem> RulesFixture::ItemsOf(const std::string& dataId) const {
    auto rows =
        store.ExecuteReader("SELECT * FROM playerItem WHERE playerId=@playerId AND dataId=@dataId",
                            {{"@playerId", player.id}, {"@dataId", dataId}});
    return DbRecords::ReadAll<PlayerItem>(rows, DbRecords::ToPlayerItem);
}

// The owner is passed in, so this can look up another guest's items without changing `player`. The
// query sets no order, so do not count on which of several records comes first.
std::string RulesFixture::FirstItemOf(const std::string& playerId,
                                      const std::string& dataId) const {
    auto rows =
        store.ExecuteReader("SELECT id FROM playerItem WHERE playerId=@playerId AND dataId=@dataId",
                            {{"@playerId", playerId}, {"@dataId", dataId}});
    return rows.Read() ? rows.GetString(0) : std::string();
}

// Units are summed over all stacks: records of 5, 5, 5, 5 and 3 give 23, and no records give 0.
std::int32_t RulesFixture::UnitsOf(const std::string& dataId) const {
    std::int32_t units = 0;
    for (const PlayerItem& item : ItemsOf(dataId)) {
        units += item.amount;
    }
    return units;
}

// The row goes straight into the store, so stack limits are not applied, no unlock is recorded and
// the client's cache does not learn of it. The empty equipment columns mean that nobody wears the
// item.
void RulesFixture::GiveItem(const std::string& itemId, const std::string& dataId,
                            std::int32_t amount, std::int32_t exp) {
    store.ExecuteNonQuery("INSERT INTO playerItem (id, playerId, dataId, amount, exp, equipItemId, "
                          "equipPosition) VALUES (@id, @playerId, @dataId, @amount, @exp, '', '')",
                          {{"@id", itemId},
                           {"@playerId", player.id},
                           {"@dataId", dataId},
                           {"@amount", amount},
                           {"@exp", exp}});
}

std::optional<std::string> RulesFixture::Slot(const std::string& formationId,
                                              std::int32_t position) const {
    return SlotOf(player.id, formationId, position);
}

std::optional<std::string> RulesFixture::SlotOf(const std::string& playerId,
                                                const std::string& formationId,
                                                std::int32_t position) const {
    auto rows = store.ExecuteReader(
        "SELECT itemId FROM playerFormation WHERE playerId=@playerId "
        "AND dataId=@dataId AND position=@position",
        {{"@playerId", playerId}, {"@dataId", formationId}, {"@position", position}});
    if (!rows.Read()) {
        return std::nullopt;
    }
    return rows.GetString(0);
}

// This reads the slot as it is now, not the content's start list. At first slot 0 holds the hero
// and slot 1 the knight, but after a SetFormation call it returns whoever stands there, so fetch
// the id before moving anyone.
std::string RulesFixture::StartCharacter(std::int32_t position) const {
    return StartCharacterOf(player.id, position);
}

std::string RulesFixture::StartCharacterOf(const std::string& playerId,
                                           std::int32_t position) const {
    // An empty slot and a slot without a record both become empty text here; use SlotOf when the
    // difference matters.
    return SlotOf(playerId, "STAGE_FORMATION_A", position).value_or("");
}

// Only @playerId is bound, so any other value has to be written into the query text, as in
// dataId='ore'.
std::int64_t RulesFixture::Count(const std::string& sql) const {
    return store.ExecuteScalar(sql, {{"@playerId", player.id}});
}

} // namespace qelmo::testing
