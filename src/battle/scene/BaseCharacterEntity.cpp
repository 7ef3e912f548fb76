/*
 * Keeps a battle unit's state: its item and skills, its hp, the buffs it holds and the totals
 * worked out from them. SetItem fills the item's share of the stats, ApplyBuff and RemoveBuffAt
 * change the buff list, and these three drop the cached totals, which GetTotalAttributes rebuilds
 * on the next read. Healing and reviving go through SetHp, where a value of zero or less clears
 * the buffs. A buff's tick can kill the unit while buffs are being placed or counted, so ApplyBuff
 * and DecreaseBuffsTurn look at the unit again after it.
 */
#include "battle/scene/BaseCharacterEntity.hpp"

#include "battle/rules/BattleMath.hpp"
#include "battle/rules/OwnedItemStats.hpp"
#include "battle/rules/TotalAttributes.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/Skill.hpp"
#include "definitions/SkillBuff.hpp"
#include "engine/core/GameObject.hpp"

#include <algorithm>

namespace qelmo {

BaseCharacterEntity::~BaseCharacterEntity() = default;

void BaseCharacterEntity::Awake() {
    GameObject& self = GetGameObject();
    for (GameObject** anchor :
         {&uiContainer, &bodyEffectContainer, &floorEffectContainer, &damageContainer}) {
        if (!*anchor) {
            *anchor = &self;
        }
    }
}

void BaseCharacterEntity::SetItem(std::shared_ptr<PlayerItem> value) {
    // Setting the same item again must not reach Revive below, which would refill hp.
    if (!value || value == item_) {
        return;
    }
    const CharacterItem* character = CharacterOf(*value);
    if (!character) {
        return;
    }
    item_ = std::move(value);
    character_ = character;
    // An item's level and equipment cannot change while it stands in a formation (nothing
    // is levelled or equipped mid-fight), so its part of the totals is worked out once.
    itemStats_ = OwnStatsOf(*item_) + EquipmentStatsOf(*item_);
    // Revive below reads MaxHp, so the totals of the former item have to go first.
    totals_.reset();
    skills_.clear();
    for (const BaseSkill* skill : character->skills) {
        if (skill) {
            skills_.push_back(NewSkill(1, *skill));
        }
    }
    Revive();
}

const std::vector<const AttackAnimationData*>& BaseCharacterEntity::AttackAnimations() const {
    static const std::vector<const AttackAnimationData*> kNone;
    return character_ ? character_->attackAnimations : kNone;
}

const BaseCharacterBuff* BaseCharacterEntity::FindBuff(const std::string& id) const {
    for (const auto& [buffId, buff] : buffs_) {
        if (buffId == id) {
            return buff.get();
        }
    }
    return nullptr;
}

CalculationAttributes BaseCharacterEntity::GetTotalAttributes() const {
    if (!totals_) {
        // Every held buff counts, a buff at its own last tick too: it leaves only after it.
        CalculationAttributes sum = itemStats_;
        for (const auto& entry : buffs_) {
            sum = sum + entry.second->Attributes();
        }
        // The rates act once on the whole sum: hp 100 with a summed hpRate of 0.2 gives 120.
        totals_ = ApplyAttributeRates(sum);
    }
    return *totals_;
}

CalculationAttributes BaseCharacterEntity::GetTotalAttributesAfterTurns(int turns) const {
    CalculationAttributes sum = itemStats_;
    // With turns = 2, a buff with 2 turns left is out and one with 3 still counts.
    for (const auto& entry : buffs_) {
        // A buff with n turns left is removed at the start of the n-th turn from now.
        if (entry.second->GetRemainsDuration() > static_cast<float>(turns)) {
            sum = sum + entry.second->Attributes();
        }
    }
    return ApplyAttributeRates(sum);
}

int BaseCharacterEntity::MaxHp() const {
    return TruncToInt(GetTotalAttributes().hp);
}

void BaseCharacterEntity::SetHp(float value) {
    // Read before hp is overwritten, so OnDeath runs only on the step from living to dead and not
    // on a further hit to a dead unit.
    const bool wasAlive = hp > 0;
    hp = value;
    if (value <= 0) {
        if (wasAlive) {
            OnDeath();
        }
        Dead();
    }
    // Read after Dead, so the cap no longer includes hp from buffs just removed. A maximum of
    // 250.7 caps hp at 250.
    const int maxHp = MaxHp();
    if (hp >= static_cast<float>(maxHp)) {
        hp = static_cast<float>(maxHp);
    }
}

void BaseCharacterEntity::Revive() {
    if (item_) {
        SetHp(static_cast<float>(MaxHp()));
    }
}

void BaseCharacterEntity::ReceiveHeal(int amount, const BaseCharacterEntity* giver) {
    // Told before the cap: at 90 of 100 hp, a heal of 30 reports 30 and hp ends at 100.
    OnHealTick(amount, giver);
    SetHp(hp + static_cast<float>(amount));
}

// The buff leaves the list and the totals are dropped before the two calls at the end, so stats
// read during them no longer count it. The local pointer keeps the buff alive until both have run.
// `index` must be in range.
void BaseCharacterEntity::RemoveBuffAt(std::size_t index) {
    std::unique_ptr<BaseCharacterBuff> buff = std::move(buffs_[index].second);
    const std::string id = std::move(buffs_[index].first);
    buffs_.erase(buffs_.begin() + static_cast<std::ptrdiff_t>(index));
    totals_.reset();
    buff->BuffRemove();
    OnBuffEnded(id);
}

void BaseCharacterEntity::Dead() {
    while (!buffs_.empty()) {
        RemoveBuffAt(buffs_.size() - 1);
    }
}

void BaseCharacterEntity::SetFormation(BaseGamePlayFormation* formation, int position,
                                       GameObject* container) {
    formation_ = formation;
    position_ = position;
    container_ = container;
    GameObject& self = GetGameObject();
    self.SetParent(container, false);
    Transform& transform = self.GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform.SetLocalScale({1, 1, 1});
    self.SetActive(true);
}

std::unique_ptr<BaseCharacterSkill> BaseCharacterEntity::NewSkill(int level,
                                                                  const BaseSkill& skill) {
    return std::make_unique<CharacterSkill>(level, &skill);
}

std::unique_ptr<BaseCharacterBuff> BaseCharacterEntity::NewBuff(int level, const BaseSkill& skill,
                                                                int buffIndex,
                                                                BaseCharacterEntity* giver,
                                                                BaseCharacterEntity& receiver) {
    return std::make_unique<CharacterBuff>(level, skill, buffIndex, giver, receiver);
}

void BaseCharacterEntity::ApplyBuff(BaseCharacterEntity* caster, int level, const BaseSkill* skill,
                                    int buffIndex) {
    if (buffIndex < 0 || !skill) {
        return;
    }
    const std::vector<const BaseSkillBuff*> entries = skill->GetBuffs();
    if (static_cast<std::size_t>(buffIndex) >= entries.size()) {
        return;
    }
    if (!entries[static_cast<std::size_t>(buffIndex)] || IsDead()) {
        return;
    }
    // The tick on placement happens in here, before the buff is in the list, so the two checks
    // below come before storing it.
    std::unique_ptr<BaseCharacterBuff> buff = NewBuff(level, *skill, buffIndex, caster, *this);
    if (buff->GetRemainsDuration() <= 0) {
        // No turns to last: the tick on placement is all it does.
        buff->BuffRemove();
        return;
    }
    if (IsDead()) {
        // Its own first tick killed the receiver; death has already cleared the map.
        buff->BuffRemove();
        return;
    }
    const std::string id = buff->Id();
    // A unit holds one buff per id: placing it again removes the old one and puts the new one at
    // the end.
    for (std::size_t i = 0; i < buffs_.size(); ++i) {
        if (buffs_[i].first == id) {
            RemoveBuffAt(i);
            break;
        }
    }
    // At this call the buff is not yet in the list, nor in the totals.
    if (auto* placed = dynamic_cast<CharacterBuff*>(buff.get())) {
        OnBuffPlaced(*placed);
    }
    buffs_.emplace_back(id, std::move(buff));
    totals_.reset();
}

void BaseCharacterEntity::DecreaseBuffsTurn() {
    // The walk uses a copy of the ids, newest first, since ticks and removals change the list and
    // would invalidate its iterators.
    std::vector<std::string> ids;
    ids.reserve(buffs_.size());
    for (const auto& entry : buffs_) {
        ids.push_back(entry.first);
    }
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        auto found = std::find_if(buffs_.begin(), buffs_.end(),
                                  [&](const auto& entry) { return entry.first == *id; });
        if (found == buffs_.end()) {
            continue; // gone with a death earlier in this walk
        }
        auto* buff = dynamic_cast<CharacterBuff*>(found->second.get());
        if (!buff) {
            continue;
        }
        buff->IncreaseTurnsCount();
        // The tick may have killed the unit and emptied the map under us: look again.
        found = std::find_if(buffs_.begin(), buffs_.end(),
                             [&](const auto& entry) { return entry.first == *id; });
        // The lookup result is tested first, because `buff` points to a destroyed object once its
        // entry is gone.
        if (found != buffs_.end() && buff->IsEnd()) {
            RemoveBuffAt(static_cast<std::size_t>(found - buffs_.begin()));
        }
    }
}

void BaseCharacterEntity::DecreaseSkillsTurn() {
    for (auto skill = skills_.rbegin(); skill != skills_.rend(); ++skill) {
        // Only CharacterSkill records count turns here; a record of another kind is passed over.
        if (auto* record = dynamic_cast<CharacterSkill*>(skill->get())) {
            record->IncreaseTurnsCount();
        }
    }
}

} // namespace qelmo
