/*
 * Constructs an engine from empty braces and destroys it, nothing more.
 */
#include <gtest/gtest.h>
#include "engine/engine.h"
TEST(Smoke, Builds) { eng::Engine e({}); }
