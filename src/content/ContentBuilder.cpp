/*
 * Turns the JSON arrays and fields of a content pack into linked definitions that live in the
 * database's arena. Build walks the pack; for a definition, a reader checks the shape, creates the
 * object, registers its id in the table of its kind and then fills the fields. A reference written
 * as an id becomes a fix-up that holds on to the pointer to fill, since its target may be declared
 * later. ResolveReferences has to follow Build: it runs the fix-ups, then copies six of the id
 * tables into the database's assets. Mistakes in the data go to the report with their place, and
 * reading carries on.
 */
#include "content/ContentBuilder.hpp"

namespace qelmo {

namespace {

// Goes by the first letter alone: "EquipmentItem" becomes "an EquipmentItem", "CharacterItem"
// becomes "a CharacterItem". An empty name gets "a ".
std::string WithArticle(const std::string& name) {
    const bool vowel =
        !name.empty() && std::string_view("AEIOUaeiou").find(name[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + name;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Declarations and references

template <class T> auto& ContentBuilder::KindFor() {
    // BaseItem and its subclasses share one table, so a character and a piece of equipment can't
    // both be found under the same id. The other kinds have a table each, and the same id may
    // appear in several of them.
    if constexpr (std::is_base_of_v<BaseItem, T>) {
        return items_;
    } else if constexpr (std::is_same_v<T, ItemTier>) {
        return tiers_;
    } else if constexpr (std::is_same_v<T, BaseStage>) {
        return stages_;
    } else if constexpr (std::is_same_v<T, LootBox>) {
        return lootBoxes_;
    } else if constexpr (std::is_same_v<T, BaseSkill>) {
        return skills_;
    } else if constexpr (std::is_same_v<T, EnvironmentData>) {
        return environments_;
    } else if constexpr (std::is_same_v<T, DamageData>) {
        return damages_;
    } else if constexpr (std::is_same_v<T, GameEffectData>) {
        return effects_;
    } else {
        // A type without a branch above stops the build here instead of ending up in the table of
        // models.
        static_assert(std::is_same_v<T, ModelData>);
        return models_;
    }
}

template <class T>
void ContentBuilder::Declare(const T* definition, const std::string& id, const ReadContext& at) {
    // Recorded before the id is checked, so definitions with an empty or repeated id have a known
    // place too, and whatever the id table holds can be located by OriginOf.
    origins_.emplace(definition, at.where);
    auto& kind = KindFor<T>();
    // The definition itself stays valid. Written inline, it is still used by the slot it was
    // written in; it just can't be reached by id.
    if (id.empty()) {
        report_.Warning(at.where.file->name, at.where.path,
                        std::string(kind.name) + " has an empty id: it is never registered");
        return;
    }
    // The first declaration keeps the id. If two models are called "tree", references by id get
    // the first, while a slot with the second one written inline points at that second one.
    if (!kind.byId.TryAdd(id, definition)) {
        const Location first = OriginOf(kind.byId.Find(id));
        report_.Warning(at.where.file->name, at.where.path,
                        "duplicate " + std::string(kind.name) + " id \"" + id +
                            "\": the first one (" + first.file->name + " " + first.path +
                            ") is the one found");
    }
}

// `T` is the class created and `DeclaredAs` the one its id table stores, for example CharacterItem
// declared as BaseItem. The id is registered before the caller reads the other fields, so a
// definition nested inside this one that repeats its id is the one reported as the duplicate. The
// arena keeps ownership; callers hand out plain pointers.
template <class T, class DeclaredAs>
T& ContentBuilder::CreateDeclared(const std::string& id, const ReadContext& at) {
    T& definition = database_.arena.Create<T>();
    definition.id = id;
    Declare<DeclaredAs>(&definition, id, at);
    return definition;
}

// Reads a definition written in place and returns null when it can't be used as a `T`. The choice
// of reader is made at compile time, in step with KindFor: a new kind needs a branch in both.
template <class T> const T* ContentBuilder::ReadInline(const Json& value, const ReadContext& at) {
    if constexpr (std::is_base_of_v<BaseItem, T>) {
        const BaseItem* item = ReadItem(value, at);
        if constexpr (std::is_same_v<T, BaseItem>) {
            return item;
        } else {
            // The "class" in the data decides what ReadItem creates, so the result may not be what
            // the slot takes. Such an item has already been declared and stays available by id;
            // only this slot gets null.
            const T* typed = dynamic_cast<const T*>(item);
            // A null item means ReadItem gave up before creating anything, so there is no class to
            // complain about.
            if (item != nullptr && typed == nullptr) {
                // These two are the item subclasses the messages know by name. Another subclass
                // used as a reference type needs its own text here and in Ref.
                const char* expected =
                    std::is_same_v<T, CharacterItem> ? "a CharacterItem" : "an EquipmentItem";
                at.Error("expected " + std::string(expected) + ", found " +
                         WithArticle(item->ClassName()));
            }
            return typed;
        }
    } else if constexpr (std::is_same_v<T, ItemTier>) {
        return ReadTier(value, at);
    } else if constexpr (std::is_same_v<T, BaseStage>) {
        return ReadStage(value, at);
    } else if constexpr (std::is_same_v<T, LootBox>) {
        return ReadLootBox(value, at);
    } else if constexpr (std::is_same_v<T, BaseSkill>) {
        return ReadSkill(value, at);
    } else if constexpr (std::is_same_v<T, EnvironmentData>) {
        return ReadEnvironment(value, at);
    } else if constexpr (std::is_same_v<T, DamageData>) {
        return ReadDamage(value, at);
    } else if constexpr (std::is_same_v<T, GameEffectData>) {
        return ReadEffect(value, at);
    } else {
        return ReadModel(value, at);
    }
}

// Accepts null, an inline object or a non-empty id. An object is read at once, while an id waits
// for ResolveReferences, so until then a null slot can also mean "not linked yet".
template <class T>
void ContentBuilder::Ref(const Json& value, const ReadContext& at, const T*& slot) {
    // Cleared first, so a reference that turns out to be wrong leaves null behind and not an
    // earlier value.
    slot = nullptr;
    if (value.is_null()) {
        return;
    }
    if (value.is_object()) {
        slot = ReadInline<T>(value, at);
        return;
    }
    // An empty string is an error here, because Declare never registers an empty id and the lookup
    // could not succeed. Leaving a reference out on purpose is written as null.
    if (!value.is_string() || value.get<std::string>().empty()) {
        at.Error("expected the id of " + WithArticle(KindFor<T>().name) +
                 ", an inline definition or null, found " + Shown(value));
        return;
    }
    // The slot lives in a definition in the arena or in a database list that is complete
    // by now, so it stays where it is until the fix-up runs.
    fixups_.push_back([this, &slot, id = value.get<std::string>(), at] {
        // Runs during ResolveReferences, long after the JSON was read, which is why the id and the
        // context are copied into the fix-up; the context lets a late error still name the place
        // of the reference.
        auto& kind = KindFor<T>();
        const auto* found = kind.byId.Find(id);
        if (found == nullptr) {
            at.Error("\"" + id + "\" names no " + kind.name);
            return;
        }
        // When the table stores exactly `T`, the pointer fits as it is. The cast is needed for
        // CharacterItem and EquipmentItem, which are looked up among all items: the id of a piece
        // of equipment in a character slot is found, fails the cast, and leaves the slot null with
        // an error.
        if constexpr (std::is_same_v<T, typename std::remove_reference_t<decltype(kind)>::Stored>) {
            slot = found;
        } else {
            slot = dynamic_cast<const T*>(found);
            if (slot == nullptr) {
                at.Error(
                    "\"" + id + "\" is " + WithArticle(found->ClassName()) + ", expected " +
                    (std::is_same_v<T, CharacterItem> ? "a CharacterItem" : "an EquipmentItem"));
            }
        }
    });
}

// An absent key leaves the slot as it was, unlike an explicit null, which clears it.
template <class T>
void ContentBuilder::ReadRef(ObjectReader& reader, const char* key, const T*& slot) {
    if (const Json* value = reader.Get(key)) {
        Ref(*value, reader.ContextOf(key), slot);
    }
}

// The list keeps one slot per element. Nulls, wrong values and unknown ids stay in it as null
// pointers, so code that walks such a list has to expect them.
template <class T>
void ContentBuilder::ReadRefList(ObjectReader& reader, const char* key,
                                 std::vector<const T*>& slots) {
    ReadList(reader, key, slots, [this](const Json& value, const ReadContext& at, const T*& slot) {
        Ref(value, at, slot);
    });
}

// An absent key leaves `records` alone, while a present array replaces its content, so an empty
// array empties the list. Null is not taken for an empty list: it is reported like any other value
// that is not an array.
template <class T, class ReadOne>
void ContentBuilder::ReadList(ObjectReader& reader, const char* key, std::vector<T>& records,
                              ReadOne readOne) {
    const Json* value = reader.Get(key);
    if (value == nullptr) {
        return;
    }
    const ReadContext at = reader.ContextOf(key);
    if (!value->is_array()) {
        at.Error("expected an array, found " + Shown(*value));
        return;
    }
    // Sized before any element is read, so references into the elements stay put.
    records.assign(value->size(), T{});
    for (std::size_t i = 0; i < value->size(); ++i) {
        // The element's index becomes part of its place, so an error points at the entry and not
        // just at the list.
        readOne((*value)[i], ReadContext{at.where.Index(i), report_}, records[i]);
    }
}

// Takes definitions only; an id string is an error here, as there would be nothing to declare.
// With a null `list` the definitions are merely registered by id. A given list receives the ones
// that could be read, without gaps for the failed ones, which differs from ReadTopRefList.
template <class T>
void ContentBuilder::ReadDeclarations(const PackFiles& pack, const std::string& name,
                                      std::vector<const T*>* list) {
    for (const PackValue& element : pack.Array(name)) {
        const ReadContext at{element.where, report_};
        if (!element.value->is_object()) {
            at.Error("expected an object with an \"id\", found " + Shown(*element.value));
            continue;
        }
        const T* definition = ReadInline<T>(*element.value, at);
        if (list != nullptr && definition != nullptr) {
            list->push_back(definition);
        }
    }
}

// Elements may be ids or inline definitions, and an inline one is declared on the way. The list
// has its final size before the first Ref, because fix-ups keep references to its slots: it must
// not grow, shrink or be replaced before ResolveReferences has run.
template <class T>
void ContentBuilder::ReadTopRefList(const PackFiles& pack, const std::string& name,
                                    std::vector<const T*>& list) {
    const std::vector<PackValue>& elements = pack.Array(name);
    list.assign(elements.size(), nullptr);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Ref(*elements[i].value, ReadContext{elements[i].where, report_}, list[i]);
    }
}

// False means the definition can't be created, and the callers then return null without
// registering anything. An empty string still passes; Declare deals with that.
bool ContentBuilder::ReadId(ObjectReader& reader, std::string& id) {
    const Json* value = reader.Get("id");
    if (value == nullptr) {
        reader.Context().Error("missing \"id\"");
        return false;
    }
    return ReadValue(*value, reader.ContextOf("id"), id);
}

// Gives a default Location for a pointer that was never declared. For pointers taken from an id
// table that can't happen, since Declare stores the place before it registers the id.
Location ContentBuilder::OriginOf(const void* definition) const {
    const auto found = origins_.find(definition);
    return found == origins_.end() ? Location{} : found->second;
}

// Keeps references to both, so the database and the report must outlive the builder. The fix-ups
// use the builder itself too.
ContentBuilder::ContentBuilder(GameDatabase& database, ContentReport& report)
    : database_(database), report_(report) {}

// Afterwards the definitions exist, but references by id are still null; ResolveReferences fills
// them.
void ContentBuilder::Build(const PackFiles& pack) {
    // Declaration lists first, in an order where the things definitions point at come
    // before the definitions; only the order of first declarations of one id matters.
    ReadDeclarations<ModelData>(pack, "models", nullptr);
    ReadDeclarations<GameEffectData>(pack, "effects", nullptr);
    ReadDeclarations<DamageData>(pack, "damages", nullptr);
    ReadDeclarations<EnvironmentData>(pack, "environments", nullptr);
    ReadDeclarations<BaseSkill>(pack, "skills", nullptr);
    ReadDeclarations<ItemTier>(pack, "itemTiers", nullptr);
    // Comes before "assets/items", so when both declare an id the one in "items" is found. An
    // inline item here also becomes an entry of the database's list, while the ones under
    // "assets/items" are only registered. Stages and loot boxes follow the same pattern.
    ReadTopRefList(pack, "items", database_.items);
    ReadDeclarations<BaseItem>(pack, "assets/items", nullptr);
    ReadTopRefList(pack, "stages", database_.stages);
    ReadDeclarations<BaseStage>(pack, "assets/stages", nullptr);
    ReadTopRefList(pack, "lootBoxes", database_.lootBoxes);
    ReadDeclarations<LootBox>(pack, "assets/lootBoxes", nullptr);
    // Read last: the fields can hold inline definitions as well, and these lose to a declaration
    // of the same id in the lists above.
    ReadDatabaseFields(pack);
}

// Call it once Build is done and every id is known. Running a fix-up adds no new ones, so the loop
// is not disturbed, and none depends on another, because each just looks up an id and sets its own
// slot.
void ContentBuilder::ResolveReferences() {
    for (const auto& fixup : fixups_) {
        fixup();
    }
    // Drops the references to the slots, which are of no use once filled. The database's lists may
    // be changed again from here on.
    fixups_.clear();
    // From here on the tables are copied into the assets under the same ids. Definitions with an
    // empty id and later duplicates are not in the tables, so they don't get there.
    for (const auto& [id, tier] : tiers_.byId) {
        database_.assets.itemTiers.TryAdd(id, tier);
    }
    for (const auto& [id, skill] : skills_.byId) {
        database_.assets.skills.TryAdd(id, skill);
    }
    for (const auto& [id, environment] : environments_.byId) {
        database_.assets.environments.TryAdd(id, environment);
    }
    for (const auto& [id, damage] : damages_.byId) {
        database_.assets.damages.TryAdd(id, damage);
    }
    for (const auto& [id, effect] : effects_.byId) {
        database_.assets.effects.TryAdd(id, effect);
    }
    for (const auto& [id, model] : models_.byId) {
        database_.assets.models.TryAdd(id, model);
    }
}

// ---------------------------------------------------------------------------------------
// The database's own fields

void ContentBuilder::ReadDatabaseFields(const PackFiles& pack) {
    // A field the pack doesn't have keeps the value the database already holds, so a pack only
    // needs to name what it changes.
    const auto field = [&](const char* name, auto& target) {
        if (const PackValue* value = pack.Field(name)) {
            ReadValue(*value->value, ReadContext{value->where, report_}, target);
        }
    };
    field("playerMaxLevel", database_.playerMaxLevel);
    field("playerExpTable", database_.playerExpTable);
    field("characterBaseAttributes", database_.characterBaseAttributes);
    field("revivePrice", database_.revivePrice);
    field("minAtkVaryRate", database_.minAtkVaryRate);
    field("maxAtkVaryRate", database_.maxAtkVaryRate);
    field("resetItemLevelAfterEvolve", database_.resetItemLevelAfterEvolve);
    field("helperLevelRange", database_.helperLevelRange);
    field("levelUpRefillsStamina", database_.levelUpRefillsStamina);
    // Goes to the builder's own member and not into the database, as do the languages further
    // down.
    field("defaultLanguageKey", defaultLanguageKey);

    // Pairs the key in the pack with the currency it fills, so the three go through the same
    // reading code.
    const std::pair<const char*, Currency*> currencies[] = {
        {"softCurrency", &database_.softCurrency},
        {"hardCurrency", &database_.hardCurrency},
        {"hardCurrency1", &database_.hardCurrency1},
    };
    for (const auto& [name, currency] : currencies) {
        if (const PackValue* value = pack.Field(name)) {
            ReadCurrency(*value->value, ReadContext{value->where, report_}, *currency);
        }
    }
    if (const PackValue* value = pack.Field("stageStamina")) {
        ReadStamina(*value->value, ReadContext{value->where, report_}, database_.stageStamina);
    }

    // Authored formations replace the three default ones.
    if (pack.arrays.contains("stageFormations")) {
        // The check is for the key, not for elements: without it the defaults stay, while an
        // authored empty array leaves the database with no formations.
        const std::vector<PackValue>& elements = pack.Array("stageFormations");
        // Entries start as null, and ReadFormation leaves them so when an entry is null or not an
        // object. The indexes of the others don't shift.
        database_.stageFormations.assign(elements.size(), nullptr);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            ReadFormation(*elements[i].value, ReadContext{elements[i].where, report_},
                          database_.stageFormations[i]);
        }
    }

    const std::vector<PackValue>& startItems = pack.Array("startItems");
    // Unlike the formations, this list is replaced without asking whether the pack has the key. It
    // gets its full size first because ReadAmount may leave a fix-up that refers to the `item` of
    // an entry.
    database_.startItems.assign(startItems.size(), ItemAmount{});
    for (std::size_t i = 0; i < startItems.size(); ++i) {
        ReadAmount(*startItems[i].value, ReadContext{startItems[i].where, report_},
                   database_.startItems[i]);
    }
    ReadTopRefList(pack, "startCharacters", database_.startCharacters);
    ReadTopRefList(pack, "unlockStages", database_.unlockStages);

    const std::vector<PackValue>& startEquipment = pack.Array("startEquipment");
    // Both references of an entry are resolved separately, so one can end up null while the other
    // is set. The vector must keep its storage until then.
    database_.startEquipment.assign(startEquipment.size(), StartEquipment{});
    for (std::size_t i = 0; i < startEquipment.size(); ++i) {
        ObjectReader reader(*startEquipment[i].value,
                            ReadContext{startEquipment[i].where, report_});
        ReadRef(reader, "equipment", database_.startEquipment[i].equipment);
        ReadRef(reader, "character", database_.startEquipment[i].character);
        reader.Finish();
    }

    const std::vector<PackValue>& fakePlayers = pack.Array("fakePlayers");
    database_.fakePlayers.assign(fakePlayers.size(), FakePlayer{});
    for (std::size_t i = 0; i < fakePlayers.size(); ++i) {
        ReadFakePlayer(*fakePlayers[i].value, ReadContext{fakePlayers[i].where, report_},
                       database_.fakePlayers[i]);
    }

    const std::vector<PackValue>& languageList = pack.Array("languages");
    languages.assign(languageList.size(), Language{});
    for (std::size_t i = 0; i < languageList.size(); ++i) {
        ReadLanguage(*languageList[i].value, ReadContext{languageList[i].where, report_},
                     languages[i]);
    }
}

void ContentBuilder::ReadCurrency(const Json& value, const ReadContext& at, Currency& currency) {
    ObjectReader reader(value, at);
    reader.Read("id", currency.id);
    reader.Read("icon", currency.icon);
    reader.Read("startAmount", currency.startAmount);
    reader.Finish();
}

void ContentBuilder::ReadStamina(const Json& value, const ReadContext& at, Stamina& stamina) {
    ObjectReader reader(value, at);
    reader.Read("id", stamina.id);
    reader.Read("icon", stamina.icon);
    reader.Read("maxAmountTable", stamina.maxAmountTable);
    reader.Read("recoverUnit", stamina.recoverUnit);
    reader.Read("recoverDuration", stamina.recoverDuration);
    reader.Finish();
}

// Null and values that are no object leave `formation` as the caller set it. Formations are not
// declared, so their id is plain data and no reference can look them up by it.
void ContentBuilder::ReadFormation(const Json& value, const ReadContext& at,
                                   const Formation*& formation) {
    if (value.is_null()) {
        return;
    }
    ObjectReader reader(value, at);
    if (!reader.IsObject()) {
        return;
    }
    // Created only once the value is known to be an object, so a bad entry leaves no unused
    // formation in the arena.
    Formation& created = database_.arena.Create<Formation>();
    reader.Read("id", created.id);
    reader.Read("title", created.title);
    reader.Read("icon", created.icon);
    reader.Finish();
    formation = &created;
}

void ContentBuilder::ReadFakePlayer(const Json& value, const ReadContext& at, FakePlayer& player) {
    ObjectReader reader(value, at);
    reader.Read("profileName", player.profileName);
    reader.Read("level", player.level);
    // May store a reference into `player`, which therefore has to be the entry in the database and
    // not a temporary copy.
    ReadRef(reader, "mainCharacter", player.mainCharacter);
    reader.Read("mainCharacterLevel", player.mainCharacterLevel);
    reader.Finish();
}

void ContentBuilder::ReadLanguage(const Json& value, const ReadContext& at, Language& language) {
    ObjectReader reader(value, at);
    reader.Read("languageKey", language.languageKey);
    // Entries hold plain text and no references, so the lambda needs nothing from the builder.
    ReadList(reader, "dataList", language.dataList,
             [](const Json& entry, const ReadContext& entryAt, LanguageData& data) {
                 ObjectReader entryReader(entry, entryAt);
                 entryReader.Read("key", data.key);
                 entryReader.Read("value", data.value);
                 entryReader.Finish();
             });
    reader.Finish();
}

// ---------------------------------------------------------------------------------------
// Items, tiers, stages and loot boxes

const BaseItem* ContentBuilder::ReadItem(const Json& value, const ReadContext& at) {
    // Class and id are both checked before anything is created. An item that fails on either is
    // not registered, and references to its id will then be reported as unknown as well.
    ObjectReader reader(value, at);
    if (!reader.IsObject()) {
        return nullptr;
    }
    std::string className;
    const Json* classValue = reader.Get("class");
    if (classValue == nullptr) {
        at.Error("missing \"class\" (CharacterItem, EquipmentItem or Item)");
        return nullptr;
    }
    if (!ReadValue(*classValue, reader.ContextOf("class"), className)) {
        return nullptr;
    }
    std::string id;
    if (!ReadId(reader, id)) {
        return nullptr;
    }
    if (className == "CharacterItem") {
        // Declared as BaseItem, like the other two classes below, so that all items land in the
        // shared table and Ref sorts out the class.
        CharacterItem& character = CreateDeclared<CharacterItem, BaseItem>(id, at);
        // Characters are collected whether or not their id could be registered, so duplicates are
        // in this list too.
        characters_.push_back(&character);
        ReadActorFields(reader, character);
        ReadEvolve(reader, character.evolveInfo);
        ReadRefList(reader, "skills", character.skills);
        ReadRef(reader, "model", character.model);
        // An entry that is null or not an object stays in the list as a null animation and keeps
        // its index.
        ReadList(reader, "attackAnimations", character.attackAnimations,
                 [this](const Json& entry, const ReadContext& entryAt,
                        const AttackAnimationData*& animation) {
                     animation = ReadAttackAnimation(entry, entryAt);
                 });
        reader.Finish();
        return &character;
    }
    if (className == "EquipmentItem") {
        EquipmentItem& equipment = CreateDeclared<EquipmentItem, BaseItem>(id, at);
        ReadActorFields(reader, equipment);
        ReadEvolve(reader, equipment.evolveInfo);
        reader.Read("extraAttributes", equipment.extraAttributes);
        reader.Read("equippablePositions", equipment.equippablePositions);
        reader.Finish();
        return &equipment;
    }
    if (className == "Item") {
        Item& item = CreateDeclared<Item, BaseItem>(id, at);
        ReadBaseItemFields(reader, item);
        reader.Finish();
        return &item;
    }
    // Reported at the "class" key itself, so the message leads to the wrong word and not to the
    // item as a whole.
    reader.ContextOf("class").Error("unknown class \"" + className +
                                    "\" (expected CharacterItem, EquipmentItem or Item)");
    return nullptr;
}

// Leaves the reader open: the caller goes on with the fields of its own class and finishes it.
// Plain items call this directly, the other classes through ReadActorFields.
void ContentBuilder::ReadBaseItemFields(ObjectReader& reader, BaseItem& item) {
    reader.Read("title", item.title);
    reader.Read("description", item.description);
    reader.Read("icon", item.icon);
    reader.Read("category", item.category);
    ReadRef(reader, "itemTier", item.itemTier);
    reader.Read("maxStack", item.maxStack);
    reader.Read("type", item.type);
}

// Already includes the base fields. Calling ReadBaseItemFields as well would read them twice and
// queue a second fix-up for the tier.
void ContentBuilder::ReadActorFields(ObjectReader& reader, BaseActorItem& item) {
    ReadBaseItemFields(reader, item);
    reader.Read("useFixSellPrice", item.useFixSellPrice);
    reader.Read("fixSellPrice", item.fixSellPrice);
    reader.Read("useFixLevelUpPrice", item.useFixLevelUpPrice);
    reader.Read("fixLevelUpPrice", item.fixLevelUpPrice);
    reader.Read("useFixRewardExp", item.useFixRewardExp);
    reader.Read("fixRewardExp", item.fixRewardExp);
    reader.Read("attributes", item.attributes);
}

// A template because characters and equipment may keep different types of evolve data; both need
// an `evolveItem` and a `requiredMaterials` list. Absent, null or a value that is no object leaves
// `evolve` without a value.
template <class Evolve>
void ContentBuilder::ReadEvolve(ObjectReader& reader, std::optional<Evolve>& evolve) {
    const Json* value = reader.Get("evolveInfo");
    if (value == nullptr || value->is_null()) {
        return;
    }
    ObjectReader evolveReader(*value, reader.ContextOf("evolveInfo"));
    if (!evolveReader.IsObject()) {
        return;
    }
    // Has to come before the references are read: their fix-ups point into this value, so it must
    // exist and must not be emplaced again later.
    evolve.emplace();
    ReadRef(evolveReader, "evolveItem", evolve->evolveItem);
    ReadList(evolveReader, "requiredMaterials", evolve->requiredMaterials,
             [this](const Json& entry, const ReadContext& at, ItemAmount& amount) {
                 ReadAmount(entry, at, amount);
             });
    evolveReader.Finish();
}

// A null entry keeps the defaults the caller gave it, so it still takes up its place in the list.
void ContentBuilder::ReadAmount(const Json& value, const ReadContext& at, ItemAmount& amount) {
    if (value.is_null()) {
        return;
    }
    ObjectReader reader(value, at);
    ReadRef(reader, "item", amount.item);
    reader.Read("amount", amount.amount);
    reader.Finish();
}

void ContentBuilder::ReadDrop(const Json& value, const ReadContext& at, ItemDrop& drop) {
    if (value.is_null()) {
        return;
    }
    ObjectReader reader(value, at);
    ReadRef(reader, "item", drop.item);
    reader.Read("amount", drop.amount);
    reader.Read("randomRate", drop.randomRate);
    reader.Finish();
}

const ItemTier* ContentBuilder::ReadTier(const Json& value, const ReadContext& at) {
    ObjectReader reader(value, at);
    std::string id;
    // The order matters: the id is only looked for once the value is known to be an object. The
    // readers for loot boxes, skills, damages, effects, environments and models use the same
    // check.
    if (!reader.IsObject() || !ReadId(reader, id)) {
        return nullptr;
    }
    ItemTier& tier = CreateDeclared<ItemTier>(id, at);
    reader.Read("title", tier.title);
    reader.Read("description", tier.description);
    reader.Read("icon", tier.icon);
    reader.Read("maxLevel", tier.maxLevel);
    reader.Read("expTable", tier.expTable);
    reader.Read("sellPriceTable", tier.sellPriceTable);
    reader.Read("levelUpPriceTable", tier.levelUpPriceTable);
    reader.Read("rewardExpTable", tier.rewardExpTable);
    reader.Read("evolvePrice", tier.evolvePrice);
    reader.Read("sortWeight", tier.sortWeight);
    reader.Finish();
    return &tier;
}

const BaseStage* ContentBuilder::ReadStage(const Json& value, const ReadContext& at) {
    ObjectReader reader(value, at);
    if (!reader.IsObject()) {
        return nullptr;
    }
    // Preset so that "class" may be left out. Any other name ends the reading before the id is
    // looked at, and nothing is declared.
    std::string className = "Stage";
    reader.Read("class", className);
    if (className != "Stage") {
        reader.ContextOf("class").Error("unknown class \"" + className + "\" (expected Stage)");
        return nullptr;
    }
    std::string id;
    if (!ReadId(reader, id)) {
        return nullptr;
    }
    // Created as Stage but registered as BaseStage, which is the type the references to stages
    // use.
    Stage& stage = CreateDeclared<Stage, BaseStage>(id, at);
    reader.Read("title", stage.title);
    reader.Read("description", stage.description);
    reader.Read("stageNumber", stage.stageNumber);
    reader.Read("icon", stage.icon);
    reader.Read("stageNumberIntA", stage.stageNumberIntA);
    reader.Read("requireStamina", stage.requireStamina);
    reader.Read("randomSoftCurrencyMinAmount", stage.randomSoftCurrencyMinAmount);
    reader.Read("randomSoftCurrencyMaxAmount", stage.randomSoftCurrencyMaxAmount);
    ReadList(reader, "rewardItems", stage.rewardItems,
             [this](const Json& entry, const ReadContext& entryAt, ItemDrop& drop) {
                 ReadDrop(entry, entryAt, drop);
             });
    reader.Read("firstClearSoftCurrency", stage.firstClearSoftCurrency);
    reader.Read("firstClearHardCurrency", stage.firstClearHardCurrency);
    ReadList(reader, "firstClearItems", stage.firstClearItems,
             [this](const Json& entry, const ReadContext& entryAt, ItemAmount& amount) {
                 ReadAmount(entry, entryAt, amount);
             });
    // Stages may name ones declared later in the pack, or each other in a circle, because ids are
    // looked up after everything has been read.
    ReadRefList(reader, "unlockStages", stage.unlockStages);
    ReadRef(reader, "environment", stage.environment);
    // Nested lists are sized from the outside in: the waves have their final place before the foes
    // of a wave are sized, and those before any `character` slot is handed to Ref. Growing a list
    // at any level afterwards would break the waiting fix-ups.
    ReadList(reader, "waves", stage.waves,
             [this](const Json& entry, const ReadContext& entryAt, StageWave& wave) {
                 ObjectReader waveReader(entry, entryAt);
                 waveReader.Read("useRandomFoes", wave.useRandomFoes);
                 ReadList(waveReader, "foes", wave.foes,
                          [this](const Json& foe, const ReadContext& foeAt, StageFoe& target) {
                              ReadFoe(foe, foeAt, target);
                          });
                 waveReader.Finish();
             });
    reader.Read("foeLevelBonus", stage.foeLevelBonus);
    // Groups have the same kind of foes as the waves, read by the same ReadFoe, plus a weight of
    // their own.
    ReadList(reader, "randomFoes", stage.randomFoes,
             [this](const Json& entry, const ReadContext& entryAt, StageRandomFoe& group) {
                 ObjectReader groupReader(entry, entryAt);
                 ReadList(groupReader, "foes", group.foes,
                          [this](const Json& foe, const ReadContext& foeAt, StageFoe& target) {
                              ReadFoe(foe, foeAt, target);
                          });
                 groupReader.Read("randomWeight", group.randomWeight);
                 groupReader.Finish();
             });
    reader.Finish();
    return &stage;
}

// `foe` must already be at its final place, since the fix-up for the character writes into it
// later.
void ContentBuilder::ReadFoe(const Json& value, const ReadContext& at, StageFoe& foe) {
    ObjectReader reader(value, at);
    ReadRef(reader, "character", foe.character);
    reader.Read("level", foe.level);
    reader.Finish();
}

const LootBox* ContentBuilder::ReadLootBox(const Json& value, const ReadContext& at) {
    ObjectReader reader(value, at);
    std::string id;
    if (!reader.IsObject() || !ReadId(reader, id)) {
        return nullptr;
    }
    LootBox& box = CreateDeclared<LootBox>(id, at);
    reader.Read("title", box.title);
    reader.Read("description", box.description);
    reader.Read("icon", box.icon);
    reader.Read("iconScale", box.iconScale);
    reader.Read("moveIconY", box.moveIconY);
    reader.Read("catrgoryNumber", box.catrgoryNumber);
    reader.Read("requirementType", box.requirementType);
    ReadList(reader, "lootboxPacks", box.lootboxPacks,
             [](const Json& entry, const ReadContext& entryAt, LootBoxPack& pack) {
                 ObjectReader packReader(entry, entryAt);
                 packReader.Read("openAmount", pack.openAmount);
                 packReader.Read("price", pack.price);
                 packReader.Finish();
             });
    ReadList(reader, "lootboxRewards", box.lootboxRewards,
             [this](const Json& entry, const ReadContext& entryAt, LootBoxReward& reward) {
                 ObjectReader rewardReader(entry, entryAt);
                 // Without the key, or with null, the reward keeps its default item and amount;
                 // the weight is read either way.
                 if (const Json* item = rewardReader.Get("rewardItem")) {
                     ReadAmount(*item, rewardReader.ContextOf("rewardItem"), reward.rewardItem);
                 }
                 rewardReader.Read("randomWeight", reward.randomWeight);
                 rewardReader.Finish();
             });
    reader.Finish();
    return &box;
}

// ---------------------------------------------------------------------------------------
// Battle content

const BaseSkill* ContentBuilder::ReadSkill(const Json& value, const ReadContext& at) {
    ObjectReader reader(value, at);
    std::string id;
    if (!reader.IsObject() || !ReadId(reader, id)) {
        return nullptr;
    }
    // Registered as BaseSkill, so the lists of skills on characters can refer to it by id.
    Skill& skill = CreateDeclared<Skill, BaseSkill>(id, at);
    reader.Read("title", skill.title);
    reader.Read("description", skill.description);
    reader.Read("icon", skill.icon);
    // Null gives a null pointer, as does a value that is no object, so code that uses the skill
    // has to expect a skill without a cast animation.
    if (const Json* cast = reader.Get("castAnimation")) {
        skill.castAnimation = ReadCastAnimation(*cast, reader.ContextOf("castAnimation"));
    }
    reader.Read("usageScope", skill.usageScope);
    reader.Read("coolDownTurns", skill.coolDownTurns);
    reader.Read("coolDownIncreaseEachLevel", skill.coolDownIncreaseEachLevel);
    ReadList(reader, "attacks", skill.attacks,
             [this](const Json& entry, const ReadContext& entryAt, SkillAttack& attack) {
                 ObjectReader attackReader(entry, entryAt);
                 attackReader.Read("attackScope", attack.attackScope);
                 if (const Json* animation = attackReader.Get("attackAnimation")) {
                     attack.attackAnimation =
                         ReadAttackAnimation(*animation, attackReader.ContextOf("attackAnimation"));
                 }
                 if (const Json* damage = attackReader.Get("attackDamage")) {
                     ObjectReader damageReader(*damage, attackReader.ContextOf("attackDamage"));
                     // Filled in place within the attack. Without "attackDamage" the block is
                     // skipped and the attack keeps its default damage values.
                     SkillAttackDamage& target = attack.attackDamage;
                     damageReader.Read("fixDamage", target.fixDamage);
                     damageReader.Read("fixDamageIncreaseEachLevel",
                                       target.fixDamageIncreaseEachLevel);
                     damageReader.Read("pAtkDamageRate", target.pAtkDamageRate);
                     damageReader.Read("pAtkDamageRateIncreaseEachLevel",
                                       target.pAtkDamageRateIncreaseEachLevel);
                     damageReader.Read("mAtkDamageRate", target.mAtkDamageRate);
                     damageReader.Read("mAtkDamageRateIncreaseEachLevel",
                                       target.mAtkDamageRateIncreaseEachLevel);
                     damageReader.Read("hitCount", target.hitCount);
                     damageReader.Finish();
                 }
                 attackReader.Finish();
             });
    ReadList(reader, "buffs", skill.buffs,
             [this](const Json& entry, const ReadContext& entryAt, std::optional<SkillBuff>& buff) {
                 ReadSkillBuff(entry, entryAt, buff);
             });
    reader.Finish();
    return &skill;
}

void ContentBuilder::ReadSkillBuff(const Json& value, const ReadContext& at,
                                   std::optional<SkillBuff>& buff) {
    // An empty entry keeps its place, so buff indexes stay as authored.
    if (value.is_null()) {
        // For a list of a buff, null and another buff, the third stays at index 2 and index 1 is
        // an optional without a value.
        return;
    }
    ObjectReader reader(value, at);
    if (!reader.IsObject()) {
        return;
    }
    // Emplaced before the fields are read, because the effects inside it hold slots that fix-ups
    // will refer to.
    SkillBuff& target = buff.emplace();
    reader.Read("icon", target.icon);
    reader.Read("type", target.type);
    ReadEffects(reader, "buffEffects", target.buffEffects);
    reader.Read("applyChance", target.applyChance);
    reader.Read("applyChanceIncreaseEachLevel", target.applyChanceIncreaseEachLevel);
    reader.Read("attributes", target.attributes);
    reader.Read("attributesIncreaseEachLevel", target.attributesIncreaseEachLevel);
    reader.Read("pAtkHealRate", target.pAtkHealRate);
    reader.Read("pAtkHealRateIncreaseEachLevel", target.pAtkHealRateIncreaseEachLevel);
    reader.Read("mAtkHealRate", target.mAtkHealRate);
    reader.Read("mAtkHealRateIncreaseEachLevel", target.mAtkHealRateIncreaseEachLevel);
    reader.Read("clearBuffs", target.clearBuffs);
    reader.Read("clearNerfs", target.clearNerfs);
    reader.Read("isStun", target.isStun);
    reader.Read("buffScope", target.buffScope);
    reader.Read("applyTurns", target.applyTurns);
    reader.Read("applyTurnsIncreaseEachLevel", target.applyTurnsIncreaseEachLevel);
    reader.Finish();
}

// Covers what attack and cast animations have in common. The caller adds its own fields and
// finishes the reader.
void ContentBuilder::ReadAnimationFields(ObjectReader& reader, AnimationData& animation) {
    reader.Read("type", animation.type);
    reader.Read("animationActionState", animation.animationActionState);
    reader.Read("animationDuration", animation.animationDuration);
    reader.Read("animationClip", animation.animationClip);
}

const AttackAnimationData* ContentBuilder::ReadAttackAnimation(const Json& value,
                                                               const ReadContext& at) {
    if (value.is_null()) {
        return nullptr;
    }
    ObjectReader reader(value, at);
    if (!reader.IsObject()) {
        return nullptr;
    }
    // Animations have no id and are not declared, so they can't be shared by reference: each place
    // that describes one gets its own object in the arena.
    AttackAnimationData& animation = database_.arena.Create<AttackAnimationData>();
    ReadAnimationFields(reader, animation);
    reader.Read("hitDuration", animation.hitDuration);
    reader.Read("hitDurationRate", animation.hitDurationRate);
    ReadRef(reader, "damage", animation.damage);
    reader.Read("isRangeAttack", animation.isRangeAttack);
    reader.Read("SoundCategory", animation.SoundCategory);
    reader.Finish();
    return &animation;
}

const SkillCastAnimationData* ContentBuilder::ReadCastAnimation(const Json& value,
                                                                const ReadContext& at) {
    if (value.is_null()) {
        return nullptr;
    }
    ObjectReader reader(value, at);
    if (!reader.IsObject()) {
        return nullptr;
    }
    SkillCastAnimationData& animation = database_.arena.Create<SkillCastAnimationData>();
    ReadAnimationFields(reader, animation);
    // Stays without a value when the key is absent or null, so a cast without effects can be told
    // from one whose effects are both null.
    ReadEffects(reader, "castEffects", animation.castEffects);
    reader.Read("castAtMapCenter", animation.castAtMapCenter);
    reader.Finish();
    return &animation;
}

// Shared by the cast animations, the buffs and the damages. It fills an optional that has to be at
// its final address already, since both references inside may be resolved later.
void ContentBuilder::ReadEffects(ObjectReader& reader, const char* key,
                                 std::optional<CharacterEffectData>& effects) {
    const Json* value = reader.Get(key);
    if (value == nullptr || value->is_null()) {
        return;
    }
    ObjectReader effectsReader(*value, reader.ContextOf(key));
    if (!effectsReader.IsObject()) {
        return;
    }
    CharacterEffectData& target = effects.emplace();
    ReadRef(effectsReader, "bodyEffect", target.bodyEffect);
    ReadRef(effectsReader, "floorEffect", target.floorEffect);
    effectsReader.Finish();
}

const DamageData* ContentBuilder::ReadDamage(const Json& value, const ReadContext& at) {
    ObjectReader reader(value, at);
    std::string id;
    if (!reader.IsObject() || !ReadId(reader, id)) {
        return nullptr;
    }
    // Declared before "hitEffects" and "model" are read, so definitions written inline in them are
    // registered after this one.
    DamageData& damage = CreateDeclared<DamageData>(id, at);
    ReadEffects(reader, "hitEffects", damage.hitEffects);
    reader.Read("missileSpeed", damage.missileSpeed);
    reader.Read("spawnMode", damage.spawnMode);
    reader.Read("hitSpawnMode", damage.hitSpawnMode);
    reader.Read("spawnOffsetY", damage.spawnOffsetY);
    ReadRef(reader, "model", damage.model);
    reader.Finish();
    return &damage;
}

const GameEffectData* ContentBuilder::ReadEffect(const Json& value, const ReadContext& at) {
    ObjectReader reader(value, at);
    std::string id;
    if (!reader.IsObject() || !ReadId(reader, id)) {
        return nullptr;
    }
    GameEffectData& effect = CreateDeclared<GameEffectData>(id, at);
    reader.Read("isLoop", effect.isLoop);
    reader.Read("lifeTime", effect.lifeTime);
    // Absent and null both mean an effect without particles, which the empty optional expresses.
    // The optional is filled only when there is something to read.
    if (const Json* particles = reader.Get("particles"); particles && !particles->is_null()) {
        ObjectReader look(*particles, reader.ContextOf("particles"));
        ParticleData& target = effect.particles.emplace();
        look.Read("color", target.color);
        look.Read("endColor", target.endColor);
        look.Read("rate", target.rate);
        look.Read("burst", target.burst);
        look.Read("lifetime", target.lifetime);
        look.Read("speed", target.speed);
        look.Read("size", target.size);
        look.Read("gravity", target.gravity);
        look.Read("shape", target.shape);
        look.Finish();
    }
    reader.Finish();
    return &effect;
}

const EnvironmentData* ContentBuilder::ReadEnvironment(const Json& value, const ReadContext& at) {
    ObjectReader reader(value, at);
    std::string id;
    if (!reader.IsObject() || !ReadId(reader, id)) {
        return nullptr;
    }
    EnvironmentData& environment = CreateDeclared<EnvironmentData>(id, at);
    // Objects that can't be resolved stay in the list as null pointers, so whoever places them has
    // to skip those.
    ReadRefList(reader, "environmentObjects", environment.environmentObjects);
    reader.Read("backgroundColor", environment.backgroundColor);
    reader.Read("fogColor", environment.fogColor);
    reader.Read("Fog", environment.Fog);
    reader.Finish();
    return &environment;
}

const ModelData* ContentBuilder::ReadModel(const Json& value, const ReadContext& at) {
    ObjectReader reader(value, at);
    std::string id;
    if (!reader.IsObject() || !ReadId(reader, id)) {
        return nullptr;
    }
    ModelData& model = CreateDeclared<ModelData>(id, at);
    reader.Read("animationStyle", model.animationStyle);
    reader.Read("scale", model.scale);
    // The battle's pointer pick uses this height to work out how tall a character is drawn on the
    // screen, so a wrong value makes the unit easier or harder to hit.
    reader.Read("height", model.height);
    // Parts hold plain values and no references, so unlike the lists read with Ref they leave no
    // fix-ups behind.
    ReadList(reader, "parts", model.parts,
             [](const Json& entry, const ReadContext& entryAt, ModelPart& part) {
                 ObjectReader partReader(entry, entryAt);
                 partReader.Read("name", part.name);
                 partReader.Read("shape", part.shape);
                 partReader.Read("bone", part.bone);
                 partReader.Read("position", part.position);
                 partReader.Read("rotation", part.rotation);
                 partReader.Read("size", part.size);
                 partReader.Read("color", part.color);
                 partReader.Read("emissive", part.emissive);
                 partReader.Finish();
             });
    ReadList(reader, "clips", model.clips,
             [](const Json& entry, const ReadContext& entryAt, AnimationClipData& clip) {
                 // A clip is read as one value by its own ReadValue, not key by key as the parts
                 // are.
                 ReadValue(entry, entryAt, clip);
             });
    reader.Finish();
    return &model;
}

} // namespace qelmo
