/*
 * Splits a quad into two triangles along its bottom-left to top-right diagonal.
 */
#include "engine/Renderer.h"

namespace eng {

void Renderer::drawQuad(const Texture* texture, const Vertex quad[4]) {
    const Vertex triangles[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    drawTriangles(texture, triangles, 6);
}

}  // namespace eng
