// The level rule shared by players and owned items: experience fills levels one by one
// from a growth-curve table until the cap.
#pragma once

namespace qelmo {

class Int32Attribute;

class ILevel {
public:
    virtual ~ILevel() = default;
    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    /// Experience gathered inside the current level.
    virtual int CollectExp() const = 0;
    /// Experience the current level needs to reach the next.
    virtual int NextExp() const = 0;
};

struct LevelExpExtention {
    /// The fill of an experience bar: CollectExp / NextExp.
    static float ExpRate(const ILevel& level);
    /// NextExp - CollectExp, never negative.
    static int RequireExp(const ILevel& level);
};

struct LevelProgress {
    int level = 1;
    int collectExp = 0;
    int nextExp = 0;
};

/// The level reached with `totalExp` on `table` capped at `maxLevel`. At the cap further
/// experience stays collected (and may exceed `nextExp`). Without a table the result is
/// level 1 with everything collected.
LevelProgress CalculateLevel(const Int32Attribute* table, int maxLevel, int totalExp);

} // namespace qelmo
