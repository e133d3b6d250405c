#pragma once

#include <memory>
#include <string>

#include "data/DiceType.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

struct DiceCustomize;

// The die of every tier as its own solid: d4 tetrahedron, d6 bevelled cube, d8 octahedron,
// d12 dodecahedron, d20 icosahedron, d32 truncated icosahedron (twelve pentagons, twenty
// hexagons). Each rests on a face with its bottom at y = 0 and is kSize across at its widest.
// The numbered faces carry an edge band, a body and a mark (pips on the d6) as vertex colours;
// the skin's look decides those colours.
class DiceMeshes {
 public:
  static constexpr float kSize = 0.9f;

  enum class Pattern {
    Plain,
    Veined,       // faces a shade apart, like stone
    Metallic,     // faces lit by a fixed sheen, so they read as polished metal whatever the light
    Gradient,     // body to body2 from the bottom up
    Alternating,  // neighbouring numbers in body and body2
    Rainbow,      // every face its own hue
    Speckled,     // specks of `speck` scattered over each face
  };

  struct Look {
    engine::Color body{0.97f, 0.97f, 0.95f, 1};
    engine::Color body2 = body;
    engine::Color edge{0.82f, 0.82f, 0.85f, 1};
    engine::Color mark{0.10f, 0.10f, 0.12f, 1};
    engine::Color speck = engine::Color::White();
    Pattern pattern = Pattern::Plain;
  };

  // Chosen by the skin's name; an unknown skin gets the classic white die.
  static Look LookFor(const DiceCustomize& skin);

  explicit DiceMeshes(Look look) : look_(look) {}

  std::shared_ptr<const engine::Mesh> Make(DiceType type, std::string name) const;

  // Flat faces of the solid, bevels included, and the numbered faces among them.
  static int FaceCount(DiceType type);
  static int NumberedFaceCount(DiceType type);

 private:
  Look look_;
};
