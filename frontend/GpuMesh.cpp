/*
 * Uploads a mesh into GL buffers and draws it many times with one model matrix per instance. The
 * constructor interleaves the vertex data, records the layout in a vertex array object and picks
 * indexed or plain drawing. The matrix slots are enabled there but get their source only in Bind,
 * so Bind must come before DrawInstances, with no other vertex array bound in between.
 */
#include "frontend/GpuMesh.h"

#include <vector>

#include "engine/render/Mesh.h"
#include "frontend/Matrix4.h"

static_assert(sizeof(frontend::Matrix4) == 16 * sizeof(float), "instance data is packed matrices");

namespace frontend {

namespace {

constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

// Every vertex gets all 12 floats, so one layout serves every mesh. Missing colours become white;
// missing normals and uvs take the default vector. Arrays that are present must be as long as
// positions.
std::vector<float> Interleave(const engine::Mesh& mesh) {
  std::vector<float> data;
  data.reserve(mesh.vertexCount() * kFloatsPerVertex);
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    const engine::Vector3 p = mesh.positions[i];
    const engine::Vector3 n = mesh.normals.empty() ? engine::Vector3{} : mesh.normals[i];
    const engine::Vector2 uv = mesh.uv.empty() ? engine::Vector2{} : mesh.uv[i];
    const engine::Color c = mesh.colors.empty() ? engine::Color::White() : mesh.colors[i];
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
  }
  return data;
}

// Captures the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the vertex buffer must
// be bound first. The offset is given in floats and turned into bytes.
void Attribute(GLuint slot, GLint size, int firstFloat) {
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(firstFloat * sizeof(float))));
}

}  // namespace

GpuMesh::GpuMesh(const engine::Mesh& mesh) : hasNormals_(!mesh.normals.empty()) {
  const std::vector<float> vertices = Interleave(mesh);
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  Attribute(kPositionSlot, 3, 0);
  Attribute(kNormalSlot, 3, 3);
  Attribute(kUvSlot, 2, 6);
  Attribute(kColorSlot, 4, 8);
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(kModelSlot + column);
    // A divisor of 1 moves to the next matrix once per instance instead of once per vertex.
    glVertexAttribDivisor(kModelSlot + column, 1);
  }
  indexed_ = !mesh.indices.empty();
  if (indexed_) {
    glGenBuffers(1, &indexBuffer_);
    // The vertex array object remembers this binding, so it has to be made while that object is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    elementCount_ = static_cast<GLsizei>(mesh.indices.size());
  } else {
    // Drops vertices that do not complete a triangle: 8 vertices draw as 6.
    elementCount_ = static_cast<GLsizei>(mesh.vertexCount() - mesh.vertexCount() % 3);
  }
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

void GpuMesh::Bind(GLuint instanceBuffer, GLintptr firstInstanceByte) const {
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  for (GLuint column = 0; column < 4; ++column) {
    // Each column is four floats, so column 2 starts 32 bytes into the matrix.
    const GLintptr offset = firstInstanceByte + static_cast<GLintptr>(column * 4 * sizeof(float));
    glVertexAttribPointer(kModelSlot + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                          reinterpret_cast<const void*>(offset));
  }
}

void GpuMesh::DrawInstances(GLsizei instanceCount) const {
  if (elementCount_ == 0) return;
  if (indexed_) {
    glDrawElementsInstanced(GL_TRIANGLES, elementCount_, GL_UNSIGNED_INT, nullptr, instanceCount);
  } else {
    glDrawArraysInstanced(GL_TRIANGLES, 0, elementCount_, instanceCount);
  }
}

}  // namespace frontend
