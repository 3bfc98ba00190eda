// Effects and helpers several screens share.
#pragma once

namespace eng {
class Node;
}

// Makes the node pulse: after `delay` seconds, `times` pulses of 0.6 s each (scale up by 0.1 in
// 0.3 s, back in 0.3 s) around the scale it has when the effect starts.
void scaleInOutEffect(eng::Node* node, float delay, int times);

// The tap sound, whatever the music switch says.
void TapSound();

// Captures the running screen, unsqueezed, into "ScreenShot.png" and asks the host to share it
// once the file is written.
void TakePhotoForSharing();
