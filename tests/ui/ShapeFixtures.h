#pragma once

#include "model/ChordShape.h"

// A moveable A-shape barre stored at A (frets 0 and 2), as the library keeps them: the shape the
// document and view tests move to other base notes.
inline CChordShape MoveableAShape()
{
    CChordShape shape;
    shape.SetMark(4, 0, "R");
    shape.SetMark(3, 2, "1");
    shape.SetMark(2, 2, "2");
    shape.SetStoredBaseNoteName("A");
    shape.SetBaseNote(-1);
    shape.SetMoveable(true);
    shape.SetChordName("(A shape)");
    return shape;
}
