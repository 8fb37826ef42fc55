#pragma once
// Two-dimensional gradient (Perlin) noise mapped to about [0, 1] (clamped to it), 0.5 on every
// lattice point. Deterministic: the same coordinates give the same value on every run and
// platform. Coordinates may be anywhere in the float range; the lattice repeats every 256 units,
// and far from the origin the float's own precision is the only limit.
namespace engine {

float PerlinNoise(float x, float y);

}  // namespace engine
