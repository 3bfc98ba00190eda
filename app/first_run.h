// The stored settings start-up writes: the first-run lock defaults and the per-launch keys.
#pragma once

namespace eng {
class SettingsStore;
}

// Passes i = 0..9: on odd i the five dress-up lock keys for item i are set true and flushed; on
// every pass "level1_tool_Locked" is set true; after the tenth pass "isfirstrun" true and a flush.
// The passes flush as they go, so a crash part-way leaves the locks of the finished passes. A lock
// flag the store already holds is kept as it is (an unlock is never undone).
void writeFirstRunDefaults(eng::SettingsStore& store);

// Runs on every launch: the first-run defaults when "isfirstrun" reads false, then "isfirstrun"
// true and a flush, "adScaleRatio" 1.0 and a flush.
void writeLaunchSettings(eng::SettingsStore& store);
