#pragma once

/// Makes current an OpenGL ES 3 context that needs no display. There is one, which lasts as long as
/// the process. Throws `GraphicsError`.
void UseOffscreenContext();
