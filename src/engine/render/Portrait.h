#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class Object;

/// A still picture of a model on a transparent ground, for the canvas: its opaque meshes as they look from close by,
/// turned about y, then tipped about x, and fitted to the size. It is drawn without OpenGL, when it is first shown.
std::shared_ptr<Texture> MakePortrait(const Object& p_model, Vec2 p_degrees, int p_width, int p_height);

}  // namespace engine
