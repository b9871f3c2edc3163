#pragma once

// The version text, shown in every window title and in the about window.
inline constexpr char surum[] = "s1.01";
