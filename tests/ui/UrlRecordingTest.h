#pragma once

#include "ui/controls/UrlOpener.h"

#include <QList>
#include <QUrl>

#include <gtest/gtest.h>

// A test whose links and documents are recorded instead of being handed to the desktop.
class UrlRecordingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = CUrlOpener::SetOpener([this](const QUrl& url) {
            m_opened.append(url);
            return true;
        });
    }
    void TearDown() override { CUrlOpener::SetOpener(m_previous); }

    QList<QUrl> m_opened;
    CUrlOpener::Opener m_previous;
};
