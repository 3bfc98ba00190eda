// Where the makeup screen puts its tool bar, its side panels and what they carry, in design
// points. The screen and the asset build both read these, so a drawing and its hit box cannot
// drift apart. Bottom-row y values are before the bar's drop by the layout offset.
#pragma once

namespace makeup_layout {

struct Point {
  float x, y;
};

// Tools 1 to 8 (index 0 unused): each tool bar page shows one tool at the left, one at the right.
inline constexpr Point kTools[9] = {
    {0, 0},         {191.32f, 140}, {531.76f, 110}, {174.34f, 180.59f}, {531.76f, 170},
    {215.28f, 160}, {554.77f, 170}, {177.34f, 180}, {543.74f, 160}};
inline constexpr Point kToolRightArrow = {725.44f, 120};
inline constexpr Point kToolLeftArrow = {44.56f, 120};

// A side panel far beyond the right edge, and on show.
inline constexpr Point kPanelParked = {1500, 579.89f};
inline constexpr Point kPanelShown = {680.51f, 574.9f};
// In a panel's own space: the three thumbnail slots top to bottom, and its page arrows.
inline constexpr Point kSlots[3] = {{120.43f, 562.92f}, {118.44f, 340.31f}, {126.42f, 155.59f}};
inline constexpr Point kPanelDownArrow = {121.43f, 50.76f};
inline constexpr Point kPanelUpArrow = {119.43f, 678.73f};

}  // namespace makeup_layout
