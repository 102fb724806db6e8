// A small saved series project for the project targets: two loaded exposures and one
// synthetic one, saved once uncompressed and once compressed into folders under the fuzz
// home. With BRIVANTO_FUZZ_SEEDS set the good files are also copied there as seeds.
#pragma once

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>

#include <cstring>
#include <vector>

#include "services/options.h"
#include "services/seriesoptions.h"
#include "calc/KQ_calc.h"
#include "fuzzutil.h"
#include "series/exposureseries.h"
#include "testutil.h"

namespace fuzz {

// strIni stays empty until the project for this slot has been saved; strData is the data folder
// saved beside it, and ini holds the saved INI's bytes.
struct SSavedProject {
    QString strIni, strData;
    QByteArray ini;
};

// Builds a 24 by 16 exposure with a 12 by 8 preview and aborts if its buffer cannot be made.
inline CExposure* MakeLoadedExposure(uint32_t seed, float luminance, const QString& name)
{
    constexpr int w = 24, h = 16;
    CExposure* e = new CExposure();
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = 12;
    e->m_iPreviewHeight = 8;
    if (!e->CreateBuffer()) std::abort();
    const std::vector<uint16_t> pic = kqtest::MakePicture(w, h, seed);
    std::memcpy(e->m_pBuffer, pic.data(), pic.size() * 2);
    // Gives the manual weight map values other than zero (for 384 pixels: -250 up to 133, zero
    // only at i = 250), so a map later read as neutral differs from this one.
    for (size_t i = 0; i < (size_t)w * h; ++i) e->m_pManualWeightMap[i] = (short)(i % 500 - 250);
    e->m_fAvgLuminance = luminance;
    e->m_strFileName = name;
    e->m_strFilePath = "/photos/" + name;
    e->m_fGlobalWeight = 0.5f;
    return e;
}

inline void InitSeriesApp()
{
    static bool s_bDone = false;
    if (s_bDone) return;
    EnsureApp<QGuiApplication>();
    kqtest::InitLibrary(2);
    CProgramSeriesOptions::InstallInstance();
    COptions::getInstance()->m_bPreviewMode = false;
    KQ_UI_SetCompressionLevel(1);
    s_bDone = true;
}

// Saves the project once per compression mode (0 raw, 1 compressed).
inline const SSavedProject& SavedProject(int iCompressed)
{
    static SSavedProject s_Projects[2];
    SSavedProject& p = s_Projects[iCompressed];
    // Saving happens once per slot; iCompressed must be 0 or 1 to index the array.
    if (!p.strIni.isEmpty()) return p;
    InitSeriesApp();
    const QString base = Home() + QString("/project%1").arg(iCompressed);
    p.strIni = base + ".Brivanto";
    p.strData = base + ".data";
    QDir().mkpath(p.strData);
    // Set before the save so that the data files are written in this mode.
    KQ_UI_SetBufferCompressionMode(iCompressed);
    {
        CExposureSeries series;
        series.m_Exposures.append(MakeLoadedExposure(11, 0.3f, QString::fromUtf8("dunkel_Ä.tif")));
        series.m_Exposures.append(MakeLoadedExposure(12, 0.55f, "hell.tif"));
        // The series size has to match the exposures before UpdateMaster, since the synthetic
        // exposure is made from the master.
        series.m_iWidth = 24;
        series.m_iHeight = 16;
        series.m_iPreviewWidth = 12;
        series.m_iPreviewHeight = 8;
        series.UpdateMaster();
        CExposure* synthetic = new CExposure();
        if (!synthetic->Synthetic(series.m_pMaster, 0.6f)) std::abort();
        series.m_Exposures.append(synthetic);
        QSettings settings(p.strIni, QSettings::IniFormat);
        // Drops any keys already in an INI left at this path before the new ones are written.
        settings.clear();
        settings.setValue("Version", 200);
        if (!IProject::Save(settings, p.strData)) std::abort();
        // Flushes to disk so the read-back below sees the saved keys.
        settings.sync();
    }
    QFile file(p.strIni);
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    p.ini = file.readAll();
    // When this variable is empty or unset, no seeds are copied.
    const QByteArray seeds = qgetenv("BRIVANTO_FUZZ_SEEDS");
    if (!seeds.isEmpty()) {
        const QString dir = QString::fromLocal8Bit(seeds);
        QDir().mkpath(dir);
        QFile::copy(p.strIni, dir + QString("/good_project%1.ini").arg(iCompressed));
        for (const QString& name : QDir(p.strData).entryList(QDir::Files))
            QFile::copy(p.strData + "/" + name, dir + QString("/good%1_").arg(iCompressed) + name);
    }
    return p;
}

}  // namespace fuzz
