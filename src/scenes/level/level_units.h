#pragma once

namespace tarnwick {

// The size of a design pixel under the level's camera.
inline constexpr float levelPixel = 42.f / 960;
inline constexpr float boardCentreY = -2.2f;
// The pitch of the cells on a board of up to 9 x 9.
inline constexpr float fullCellSize = 2.5f;
// Pieces and panels are drawn this many pixels high.
inline constexpr float cellArtSize = 64;

}  // namespace tarnwick
