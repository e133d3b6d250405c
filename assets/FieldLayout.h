#pragma once

struct BaseDataObject;

// The field's measures the location models are sized to.
struct FieldLayout {
  float centreX = 9;       // middle of a line of tables
  float halfWidth = 9;     // centre to the outermost table's middle
  float lineSpacing = 4;   // z from one line to the next: a slider segment's length

  // From the configuration; measures it leaves at 0 keep the shipped field's values.
  static FieldLayout From(const BaseDataObject& config);
};
