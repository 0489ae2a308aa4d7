// The frame clock, in seconds. Game time follows the time scale; real time does not.
#pragma once

#include <cstdint>

namespace Engine::Time {

constexpr float kFixedDelta = 0.02f;

// The length of this frame in game time; during a fixed step, of that step.
float Delta();
float UnscaledDelta();

// Since the start of the run.
double Now();
double Real();
int64_t Frame();

// Takes effect from the next frame.
float Scale();
void SetScale(float scale);

// For the runtime: begins a frame, then hands out the fixed steps that have come due, one per call.
void BeginFrame(double realSeconds);
bool TakeFixedStep();
void Reset();

}  // namespace Engine::Time
