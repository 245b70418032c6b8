#pragma once

// The direction a list or strip runs in.
enum class Axis { Horizontal, Vertical };
