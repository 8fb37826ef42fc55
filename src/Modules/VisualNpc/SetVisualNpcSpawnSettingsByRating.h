#pragma once
// Picks the visitors' settings row by a rating node's level: of the rows rated above 0 and at most
// the level, the highest rated (the earlier of equals); row 0 when none qualifies. It writes the
// row to the service before its first frame and on every level change. A selector without rows is
// a content error.
#include <cstdint>
#include <vector>

#include "Modules/Progression/ProgressionNode.h"
#include "Modules/VisualNpc/SpawnNpcSettings.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VisualNpc {

class SetVisualNpcSpawnSettingsByRating : public engine::Behaviour {
public:
    struct Level {
        int32_t _rating = 0;
        SpawnNpcSettings _spawnSettings;

        int32_t Rating() const { return _rating; }
        const SpawnNpcSettings& SpawnSettings() const { return _spawnSettings; }
        void Fields(engine::FieldVisitor& v) {
            v.Field("_rating", _rating);
            v.Field("_spawnSettings", _spawnSettings);
        }
    };

    engine::Ref<Progression::ProgressionNode> _ratingNode;
    std::vector<Level> _levels;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The row index for a rating.
    static size_t Choose(const std::vector<Level>& levels, int32_t rating);

private:
    void OnLevel(const int32_t& level);

    engine::Ref<Progression::ProgressionNode> _subscribed;
};

}  // namespace Modules::VisualNpc
