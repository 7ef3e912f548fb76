// Turns the merged files of a content pack into definition objects owned by a game
// database. Every definition is built where it is written (in a declaration list or
// inline at a reference); references by id are collected while building and pointed at
// their definitions afterwards, so a pack may refer to something declared later or in
// another file. Values the pack leaves out keep the defaults of the definitions.
#pragma once

#include "content/ObjectReader.hpp"
#include "content/PackFiles.hpp"
#include "definitions/AnimationData.hpp"
#include "definitions/BaseStage.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/DamageData.hpp"
#include "definitions/EnvironmentData.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/GameEffectData.hpp"
#include "definitions/ItemTier.hpp"
#include "definitions/LootBox.hpp"
#include "definitions/ModelData.hpp"
#include "definitions/OrderedDictionary.hpp"
#include "definitions/Skill.hpp"
#include "definitions/Stage.hpp"
#include "texts/Language.hpp"

#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace qelmo {

class ContentBuilder {
public:
    ContentBuilder(GameDatabase& database, ContentReport& report);

    /// Builds every definition of the pack into the database's lists and arena.
    void Build(const PackFiles& pack);
    /// Points every reference by id at its definition; an id that names nothing of the
    /// right kind is an error. Also hands the content assets to the database.
    void ResolveReferences();
    /// Warnings that need the set-up database: stages nobody can unlock, items players
    /// can receive but no list registers, characters without a model, empty draw tables.
    void WarnAboutSetUpDatabase();
    /// Errors for values the rules cannot take: negative prices, costs and amounts, and
    /// sizes past the limits that keep every request and every fight short.
    void CheckLimits(const PackFiles& pack);

    std::vector<Language> languages;
    std::string defaultLanguageKey = "ENG";

private:
    template <class T> struct Kind {
        using Stored = T;
        const char* name;
        OrderedDictionary<const T*> byId;
    };

    // Declarations and references.
    template <class T> auto& KindFor();
    template <class T>
    void Declare(const T* definition, const std::string& id, const ReadContext& at);
    /// A new definition in the database's arena with `id`, declared under the kind of
    /// `DeclaredAs` so references can find it.
    template <class T, class DeclaredAs = T>
    T& CreateDeclared(const std::string& id, const ReadContext& at);
    template <class T> const T* ReadInline(const Json& value, const ReadContext& at);
    template <class T> void Ref(const Json& value, const ReadContext& at, const T*& slot);
    template <class T> void ReadRef(ObjectReader& reader, const char* key, const T*& slot);
    template <class T>
    void ReadRefList(ObjectReader& reader, const char* key, std::vector<const T*>& slots);
    template <class T, class ReadOne>
    void ReadList(ObjectReader& reader, const char* key, std::vector<T>& records, ReadOne readOne);
    template <class T>
    void ReadDeclarations(const PackFiles& pack, const std::string& name,
                          std::vector<const T*>* list);
    template <class T>
    void ReadTopRefList(const PackFiles& pack, const std::string& name,
                        std::vector<const T*>& list);
    bool ReadId(ObjectReader& reader, std::string& id);
    Location OriginOf(const void* definition) const;

    // The database's own fields.
    void ReadDatabaseFields(const PackFiles& pack);
    void ReadCurrency(const Json& value, const ReadContext& at, Currency& currency);
    void ReadStamina(const Json& value, const ReadContext& at, Stamina& stamina);
    void ReadFormation(const Json& value, const ReadContext& at, const Formation*& formation);
    void ReadFakePlayer(const Json& value, const ReadContext& at, FakePlayer& player);
    void ReadLanguage(const Json& value, const ReadContext& at, Language& language);

    // Items, tiers, stages and loot boxes.
    const BaseItem* ReadItem(const Json& value, const ReadContext& at);
    void ReadBaseItemFields(ObjectReader& reader, BaseItem& item);
    void ReadActorFields(ObjectReader& reader, BaseActorItem& item);
    template <class Evolve> void ReadEvolve(ObjectReader& reader, std::optional<Evolve>& evolve);
    void ReadAmount(const Json& value, const ReadContext& at, ItemAmount& amount);
    void ReadDrop(const Json& value, const ReadContext& at, ItemDrop& drop);
    const ItemTier* ReadTier(const Json& value, const ReadContext& at);
    const BaseStage* ReadStage(const Json& value, const ReadContext& at);
    void ReadFoe(const Json& value, const ReadContext& at, StageFoe& foe);
    const LootBox* ReadLootBox(const Json& value, const ReadContext& at);

    // Battle content.
    const BaseSkill* ReadSkill(const Json& value, const ReadContext& at);
    void ReadSkillBuff(const Json& value, const ReadContext& at, std::optional<SkillBuff>& buff);
    void ReadAnimationFields(ObjectReader& reader, AnimationData& animation);
    const AttackAnimationData* ReadAttackAnimation(const Json& value, const ReadContext& at);
    const SkillCastAnimationData* ReadCastAnimation(const Json& value, const ReadContext& at);
    void ReadEffects(ObjectReader& reader, const char* key,
                     std::optional<CharacterEffectData>& effects);
    const DamageData* ReadDamage(const Json& value, const ReadContext& at);
    const GameEffectData* ReadEffect(const Json& value, const ReadContext& at);
    const EnvironmentData* ReadEnvironment(const Json& value, const ReadContext& at);
    const ModelData* ReadModel(const Json& value, const ReadContext& at);

    // Limits.
    void Refuse(const Location& where, const std::string& text);
    void CheckRange(const Location& where, double value, double lowest, double highest);
    void CheckNotNegative(const Location& where, double value);
    void CheckSize(const Location& where, std::size_t size, std::size_t limit, const char* what);
    void CheckAmount(const Location& where, const ItemAmount& amount);
    void CheckCurve(const Location& where, const Int32Attribute& curve);
    void CheckGrant(const Location& where, std::int64_t records);
    void CheckDatabaseLimits(const PackFiles& pack);
    void CheckStartEquipment(const PackFiles& pack);
    void CheckItemLimits(const BaseItem& item);
    void CheckStageLimits(const BaseStage& stage);
    void CheckLootBoxLimits(const LootBox& box);
    void CheckSkillLimits(const BaseSkill& skill);
    void CheckAnimation(const Location& where, const AnimationData* animation);

    // Warnings.
    void WarnAboutUnreachableStages();
    void WarnAboutUnregistered(const BaseItem* item, const Location& where,
                               const std::string& consequence);
    void WarnAboutDrawTables();

    GameDatabase& database_;
    ContentReport& report_;
    Kind<BaseItem> items_{"item", {}};
    Kind<ItemTier> tiers_{"item tier", {}};
    Kind<BaseStage> stages_{"stage", {}};
    Kind<LootBox> lootBoxes_{"loot box", {}};
    Kind<BaseSkill> skills_{"skill", {}};
    Kind<EnvironmentData> environments_{"environment", {}};
    Kind<DamageData> damages_{"damage", {}};
    Kind<GameEffectData> effects_{"effect", {}};
    Kind<ModelData> models_{"model", {}};
    /// Where each definition was declared, for warnings about it.
    std::unordered_map<const void*, Location> origins_;
    std::vector<const CharacterItem*> characters_;
    std::vector<std::function<void()>> fixups_;
};

} // namespace qelmo
