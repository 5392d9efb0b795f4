#pragma once

// What the song tests share: the songs they open, shapes on the instruments they voice them on,
// and running a program beside the window (quorvel-tool, poppler's PDF tools).

#include "model/ChordShape.h"
#include "model/Instrument.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace song_tests {

inline const QString kRiver = QStringLiteral(QUORVEL_TEST_DATA "/songs/river.cho");
inline const QString kRisingSun = QStringLiteral(QUORVEL_SOURCE_DIR "/data/songs/house-of-the-rising-sun.cho");

// An empty shape of the instrument in the tuning of that id, the standard one without.
inline CChordShape EmptyShapeOn(const char* instrument, const char* tuning = nullptr)
{
    CChordShape shape;
    shape.SetInstrument(*Instrument::Find(instrument));
    if (tuning != nullptr)
        shape.SetTuningPitches(shape.GetInstrument().FindTuning(tuning)->pitches);
    return shape;
}

// What a program prints on standard output; a failure of the program fails the test.
inline QByteArray OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

} // namespace song_tests
