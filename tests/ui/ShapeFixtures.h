#pragma once

#include "model/ChordShape.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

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

// A minor with its open A and E strings.
inline CChordShape AMinor()
{
    CChordShape shape;
    for (const auto& [string, fret, text] : {std::tuple{0, 0, "0"}, {1, 1, "1"}, {2, 2, "3"}, {3, 2, "2"}, {4, 0, "0"}})
        shape.SetMark(string, fret, text);
    shape.SetChordName("Am");
    shape.SetStoredBaseNoteName("A");
    return shape;
}

// Writes shape as the chord file name in folder and answers its path.
inline QString WriteShapeFile(const QTemporaryDir& folder, const CChordShape& shape, const QString& name)
{
    const QString path = folder.filePath(name);
    EXPECT_TRUE(shape.SaveXmlFile(path.toStdString()));
    return path;
}
