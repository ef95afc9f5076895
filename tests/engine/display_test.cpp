/*
 * Opens a display without a window, clears it to red and reads one pixel back, showing that OpenGL
 * ES calls work once Open has returned.
 */
#include "engine/render/display.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/engine.h"

TEST(Display, OpensOffscreenAndClears) {
  eng::Engine engine({});
  eng::Display display({.offscreen = true, .samples = 0});
  display.Open();
  ASSERT_TRUE(display.open());
  EXPECT_EQ(display.width(), 540);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char pixel[4] = {};
  glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(pixel[0], 255);
  EXPECT_EQ(pixel[1], 0);
}
