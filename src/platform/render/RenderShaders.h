#pragma once
// The renderer's GLSL programs (OpenGL ES 3.0) and how they are built.
#include <GLES3/gl3.h>

namespace Engine::RenderShaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

// A linked program, or 0 with one error line naming what failed.
GLuint Link(const char* vertex, const char* fragment);

}  // namespace Engine::RenderShaders
