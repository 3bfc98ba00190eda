// What the host's banner entry points do, on the main thread.
#pragma once

// Stops the running scene's own actions and squeezes it to vertical scale `ratio` in 0.5 s;
// stores the ratio under "adScaleRatio" and flushes.
void applyBannerSqueeze(float ratio);
// Stops the running scene's own actions and scales it back to 1.0 in 0.5 s.
void releaseBannerSqueeze();
