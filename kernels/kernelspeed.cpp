// Kernel speed benchmark (processor against OpenCL device) and its per-user settings file
// "kernel.ini". Nothing in the program calls them; the flags they set are the registry's
// benchmark flags, which its processor-only test reads.
#include "kernels/openclmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "calc/safefile.h"
#include "kernels/KQ_calccl.h"
#include "kernels/colorspaces.h"

extern "C" {
int forceCPU_KQ_loaded = 0;
}

namespace {

// Keys of "kernel.ini" in the order they are written, with the kernel whose flag each holds
// (the counter has none). The key of LocalWhitebalance spells "WhiteBalance".
struct SKey {
    const char* key;
    const char* kernel;
};
const SKey s_Keys[] = {
    {"forceCPU_KQ_loaded", nullptr},
    {"forceCPU_KQ_calcPixelReExposePicture", "KQ_calcPixelReExposePicture"},
    {"forceCPU_KQ_calcPixelSyntheticExposePicture", "KQ_calcPixelSyntheticExposePicture"},
    {"forceCPU_KQ_calcPixelmanualbwpoint", "KQ_calcPixelmanualbwpoint"},
    {"forceCPU_KQ_calcPixelBasicTools", "KQ_calcPixelBasicTools"},
    {"forceCPU_KQ_calcPixelColorTint", "KQ_calcPixelColorTint"},
    {"forceCPU_KQ_calcPixelNegative", "KQ_calcPixelNegative"},
    {"forceCPU_KQ_calcPixelGreyscale", "KQ_calcPixelGreyscale"},
    {"forceCPU_KQ_calcPixelColorSolarize", "KQ_calcPixelColorSolarize"},
    {"forceCPU_KQ_calcPixelGammaColor", "KQ_calcPixelGammaColor"},
    {"forceCPU_KQ_calcPixelColorBalance", "KQ_calcPixelColorBalance"},
    {"forceCPU_KQ_calcPixelColorIntensity", "KQ_calcPixelColorIntensity"},
    {"forceCPU_KQ_calcPixelColorTemperature", "KQ_calcPixelColorTemperature"},
    {"forceCPU_KQ_calcPixelWhitebalance", "KQ_calcPixelWhitebalance"},
    {"forceCPU_KQ_calcPixelGradationLagrange", "KQ_calcPixelGradationLagrange"},
    {"forceCPU_KQ_calcPixelBleachBypass", "KQ_calcPixelBleachBypass"},
    {"forceCPU_KQ_calcPixelXFlip", "KQ_calcPixelXFlip"},
    {"forceCPU_KQ_calcPixelYFlip", "KQ_calcPixelYFlip"},
    {"forceCPU_KQ_calcPixelUnderWater", "KQ_calcPixelUnderWater"},
    {"forceCPU_KQ_calcPixelDeNoiseMedian", "KQ_calcPixelDeNoiseMedian"},
    {"forceCPU_KQ_calcPixelDeNoiseAverage", "KQ_calcPixelDeNoiseAverage"},
    {"forceCPU_KQ_calcPixelCombinedPrePass", "KQ_calcPixelCombinedPrePass"},
    {"forceCPU_KQ_calcPixelSepia", "KQ_calcPixelSepia"},
    {"forceCPU_KQ_calcPixelPosterize", "KQ_calcPixelPosterize"},
    {"forceCPU_KQ_calcPixelSharpen", "KQ_calcPixelSharpen"},
    {"forceCPU_KQ_calcPixelLocalWhiteBalance", "KQ_calcPixelLocalWhitebalance"},
    {"forceCPU_KQ_calcPixelLightShadow", "KQ_calcPixelLightShadow"},
    {"forceCPU_KQ_calcPixelColorLightShadow", "KQ_calcPixelColorLightShadow"},
    {"forceCPU_KQ_calcPixelHSL", "KQ_calcPixelHSL"},
    {"forceCPU_KQ_calcPixelVignette", "KQ_calcPixelVignette"},
    {"forceCPU_KQ_calcPixelLensCorrection", "KQ_calcPixelLensCorrection"},
    {"forceCPU_KQ_calcPixelAirbag", "KQ_calcPixelAirbag"},
    {"forceCPU_KQ_calcPixelWaveDistort", "KQ_calcPixelWaveDistort"},
    {"forceCPU_KQ_calcPixelColorPalette", "KQ_calcPixelColorPalette"},
    {"forceCPU_KQ_calcPixelColorSpaceConversion", "KQ_calcPixelColorSpaceConversion"},
    {"forceCPU_KQ_calcPixelHDRaverage", "KQ_calcPixelHDRaverage"},
    {"forceCPU_KQ_calcPixelFastHDRentropy", "KQ_calcPixelFastHDRentropy"},
    {"forceCPU_KQ_calcPixelFastHDRrgrbgb", "KQ_calcPixelFastHDRrgrbgb"},
    {"forceCPU_KQ_calcPixelFastHDRdistance", "KQ_calcPixelFastHDRdistance"},
    {"forceCPU_KQ_calcPixelHDRlumentropy", "KQ_calcPixelHDRlumentropy"},
    {"forceCPU_KQ_calcPixelHDRlumrgb", "KQ_calcPixelHDRlumrgb"},
    {"forceCPU_KQ_calcPixelHDRlinear", "KQ_calcPixelHDRlinear"},
    {"forceCPU_KQ_calcPixelHDRloglinear", "KQ_calcPixelHDRloglinear"},
    {"forceCPU_KQ_calcPixelHDRquadriclinear", "KQ_calcPixelHDRquadriclinear"},
    {"forceCPU_KQ_calcPixelHDRsatlig", "KQ_calcPixelHDRsatlig"},
    {"forceCPU_KQ_calcPixelFastHDRabsdist", "KQ_calcPixelFastHDRabsdist"},
};

// The flags are stored as 0 or 1; anything else in the file (the file is outside input)
// reads as "processor faster" only when it is a positive number.
unsigned ReadUnsigned(const QSettings& s, const char* key)
{
    bool ok = false;
    const qulonglong v = s.value(QString::fromLatin1(key)).toString().trimmed().toULongLong(&ok);
    if (!ok) return 0;
    return v > 0xffffffffull ? 0xffffffffu : (unsigned)v;
}

void SetAll(float* p, int slot, float v)
{
    for (int i = 0; i < 16; ++i) p[slot * 16 + i] = v;
}

void Curve(KQ_Params& k, int slot)
{
    for (int i = 0; i < 6; ++i) {
        k.p[slot][2 * i] = 0.2f * (float)i;
        k.p[slot][2 * i + 1] = 0.2f * (float)i;
    }
}

// Holds a kernel's benchmark flag at 0 for its lifetime: the execution front reads the flag,
// so a result loaded earlier would otherwise send the device run to the processor and the
// benchmark would time the processor against itself.
class CDeviceAllowed {
public:
    explicit CDeviceAllowed(const char* name) : m_pFlag(KQ_KernelBenchFlag(name))
    {
        if (m_pFlag) m_iSaved = *m_pFlag, *m_pFlag = 0;
    }
    ~CDeviceAllowed()
    {
        if (m_pFlag) *m_pFlag = m_iSaved;
    }
    CDeviceAllowed(const CDeviceAllowed&) = delete;
    CDeviceAllowed& operator=(const CDeviceAllowed&) = delete;

private:
    int* m_pFlag;
    int m_iSaved = 0;
};

}  // namespace

bool OpenCLManager::processorFaster(double cpuMs, double deviceMs, double copyMs)
{
    const double ratio = (cpuMs + copyMs) / deviceMs;
    return !(ratio >= (double)0.98f || std::isnan(ratio));
}

bool OpenCLManager::checkKernelSpeed(const char* name, int width, int height, float* source, float* destination,
                                     int sbpp, int dbpp, KQ_Params* params, bool upload, bool download,
                                     double copyTime)
{
    KQ_UI_SetShowExexcuteKernelOutput(0);
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU);
    KQ_UI_SetTime();
    executeKernel(name, (unsigned)width, (unsigned)height, source, destination, (unsigned)sbpp, (unsigned)dbpp,
                  params, -1, 0.0f, 0.0f, upload, download);
    const double cpu = KQ_UI_GetTimeDifference();

    // Without a device twin (or a built program) the second run would time the processor
    // again: such a kernel stays on the processor.
    KQ_UI_SetCalcForceMode(0);
    const int flags = KQ_FindKernel(name) ? KQ_FindKernel(name)->flags : 0;
    const bool twin = (flags & KQ_KF_DEVICE) && (cpu_program || gpu_program);
    bool faster = true;
    if (!twin) {
        std::printf("%s --> CPU: %f (no device kernel)\n", name, cpu);
    } else {
        const CDeviceAllowed allowed(name);
        KQ_UI_SetTime();
        executeKernel(name, (unsigned)width, (unsigned)height, source, destination, (unsigned)sbpp, (unsigned)dbpp,
                      params, -1, 0.0f, 0.0f, upload, download);
        const double gpu = KQ_UI_GetTimeDifference();
        faster = processorFaster(cpu, gpu, copyTime);
        if (faster) std::printf("%s --> CPU: %f vs GPU: %f\n", name, cpu, gpu);
        else std::printf("%s --> GPU: %f vs CPU: %f\n", name, gpu, cpu);
    }
    std::fflush(stdout);
    KQ_UI_SetShowExexcuteKernelOutput(1);
    return faster;
}

void OpenCLManager::compareKernelSpeeds()
{
    std::printf("_____________________________________________________________\n"
                "Checking kernel specific execution speeds\n");
    std::fflush(stdout);
    constexpr int N = 1730;
    constexpr size_t values = (size_t)N * N * 3;
    std::unique_ptr<unsigned short[]> src(new (std::nothrow) unsigned short[values]);
    std::unique_ptr<unsigned short[]> dst(new (std::nothrow) unsigned short[values]);
    if (!src || !dst) return;
    for (size_t i = 0; i < values; ++i) src[i] = (unsigned short)(std::rand() % 32767);

    KQ_Params k;
    std::memset(&k, 0, sizeof k);
    KQ_UI_GetLuminanzConvRGB(&k.lumr, &k.lumg, &k.lumb);
    k.lummin = 0.1f;
    k.lummax = 0.9f;
    k.previewscalingfactor = 1.0f;
    k.kernel_exponent = KQ_UI_GetKernelExponent();
    k.loopstep = KQ_UI_GetLoopstep();
    float* s = reinterpret_cast<float*>(src.get());
    float* d = reinterpret_cast<float*>(dst.get());

    std::printf("Calulating GPU buffer copy time ...\n");
    double withCopy = 0, withoutCopy = 0;
    {
        const CDeviceAllowed allowed("KQ_calcPixelNegative");
        executeKernel("KQ_calcPixelNegative", N, N, s, d, 6, 6, &k, -1, 0, 0, true, true);
        KQ_UI_SetCalcForceMode(0);
        KQ_UI_SetTime();
        executeKernel("KQ_calcPixelNegative", N, N, s, d, 6, 6, &k, -1, 0, 0, true, true);
        withCopy = KQ_UI_GetTimeDifference();
        executeKernel("KQ_calcPixelNegative", N, N, s, d, 6, 6, &k, -1, 0, 0, true, false);
        KQ_UI_SetTime();
        executeKernel("KQ_calcPixelNegative", N, N, s, d, 6, 6, &k, -1, 0, 0, false, false);
        withoutCopy = KQ_UI_GetTimeDifference();
        // Leave nothing on the device for the next caller.
        releasePersistentBuffers();
    }
    const double copy = withCopy - withoutCopy;
    std::printf("Time with Buffercopy: %f\nTime without Buffercopy: %f\nTime Buffercopy: %f\n", withCopy, withoutCopy,
                copy);
    std::fflush(stdout);

    auto measure = [&](const char* name, void (*controls)(KQ_Params&)) {
        controls(k);
        int* flag = KQ_KernelBenchFlag(name);
        const bool cpu = checkKernelSpeed(name, N, N, s, d, 6, 6, &k, false, false, copy);
        releasePersistentBuffers();
        if (flag) *flag = cpu ? 1 : 0;
    };
    auto measureWeight = [&](const char* name) {
        for (int i = 0; i < 6; ++i) k.p[i][0] = 0.5f;
        k.p[0][0] = 0.02f;  // a radius of one pixel
        int* flag = KQ_KernelBenchFlag(name);
        const bool cpu = checkKernelSpeed(name, N, N, s, d, 6, 2, &k, true, true, 0.0);
        if (flag) *flag = cpu ? 1 : 0;
    };
    // Controls of the measured runs: mid-range values, so that no run is skipped as neutral.
    auto none = [](KQ_Params&) {};
    measure("KQ_calcPixelReExposePicture", [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; });
    measure("KQ_calcPixelSyntheticExposePicture", [](KQ_Params& p) { p.p[0][0] = 0.6f; });
    measure("KQ_calcPixelmanualbwpoint", [](KQ_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.9f; });
    measure("KQ_calcPixelBasicTools", [](KQ_Params& p) { p.p[0][0] = 0.4f; p.p[1][0] = 0.6f; p.p[2][0] = 0.7f; });
    measure("KQ_calcPixelColorTint", [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][2] = 0.9f; p.p[1][3] = 0.3f; });
    measure("KQ_calcPixelNegative", none);
    measure("KQ_calcPixelGreyscale", [](KQ_Params& p) { Curve(p, 1); });
    measure("KQ_calcPixelColorSolarize", [](KQ_Params& p) { p.p[0][0] = 0.3f; });
    measure("KQ_calcPixelGammaColor", [](KQ_Params& p) { p.p[0][0] = 0.25f; });
    measure("KQ_calcPixelColorIntensity", [](KQ_Params& p) { p.p[0][0] = 0.7f; });
    measure("KQ_calcPixelColorTemperature", [](KQ_Params& p) { p.p[0][0] = 0.6f; });
    measure("KQ_calcPixelColorBalance", [](KQ_Params& p) { p.p[0][0] = 0.4f; p.p[1][0] = 0.6f; p.p[2][0] = 0.3f; });
    measure("KQ_calcPixelWhitebalance", [](KQ_Params& p) { p.p[0][2] = 0.9f; p.p[0][3] = 0.5f; p.p[0][4] = 0.3f; });
    measure("KQ_calcPixelGradationLagrange", [](KQ_Params& p) { Curve(p, 0); p.p[0][5] = 0.6f; });
    measure("KQ_calcPixelUnderWater", [](KQ_Params& p) { p.p[0][0] = 0.5f; });
    measure("KQ_calcPixelDeNoiseMedian", [](KQ_Params& p) { p.p[0][0] = 1.0f; Curve(p, 1); p.p[2][0] = 0; p.p[2][1] = 100; });
    measure("KQ_calcPixelDeNoiseAverage", [](KQ_Params& p) { p.p[0][0] = 0.5f; });
    measure("KQ_calcPixelCombinedPrePass", [](KQ_Params& p) {
        std::memcpy(p.p[3], ColorSpacesRGBXYZ[0], sizeof(float) * 9);
        std::memcpy(p.p[4], ColorSpacesXYZRGB[1], sizeof(float) * 9);
    });
    measure("KQ_calcPixelSepia", [](KQ_Params& p) { Curve(p, 1); });
    measure("KQ_calcPixelPosterize", [](KQ_Params& p) { p.p[0][0] = 0.5f; });
    measure("KQ_calcPixelSharpen", [](KQ_Params& p) { p.p[0][0] = 0.5f; });
    measure("KQ_calcPixelLocalWhitebalance", [](KQ_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.5f; });
    measure("KQ_calcPixelLightShadow", [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.3f; });
    measure("KQ_calcPixelColorLightShadow", [](KQ_Params& p) { p.p[0][0] = 0.7f; p.p[1][0] = 0.3f; });
    measure("KQ_calcPixelHSL", [](KQ_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.4f; p.p[2][0] = 0.3f; });
    measure("KQ_calcPixelVignette", [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; });
    measure("KQ_calcPixelLensCorrection", [](KQ_Params& p) { p.p[0][0] = 0.6f; });
    measure("KQ_calcPixelAirbag", [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; });
    measure("KQ_calcPixelWaveDistort", [](KQ_Params& p) {
        for (int i = 0; i < 4; ++i) p.p[i][0] = 0.3f;
        p.p[4][0] = 0.0f;
        SetAll(&p.p[0][0], 5, 1.0f);
    });
    measure("KQ_calcPixelColorPalette", [](KQ_Params& p) { for (int i = 0; i < 8; ++i) p.p[i][0] = 0.6f; });
    measure("KQ_calcPixelBleachBypass", [](KQ_Params& p) { p.p[0][0] = 0.5f; });
    measure("KQ_calcPixelColorSpaceConversion", [](KQ_Params& p) {
        std::memcpy(p.p[3], ColorSpacesRGBXYZ[0], sizeof(float) * 9);
        std::memcpy(p.p[4], ColorSpacesXYZRGB[1], sizeof(float) * 9);
    });
    for (const char* name : {"KQ_calcPixelHDRaverage", "KQ_calcPixelFastHDRentropy", "KQ_calcPixelFastHDRrgrbgb",
                             "KQ_calcPixelFastHDRdistance", "KQ_calcPixelHDRlumentropy", "KQ_calcPixelHDRlumrgb",
                             "KQ_calcPixelHDRlinear", "KQ_calcPixelHDRloglinear", "KQ_calcPixelHDRquadriclinear",
                             "KQ_calcPixelHDRsatlig", "KQ_calcPixelFastHDRabsdist"})
        measureWeight(name);
    KQ_UI_SetCalcForceMode(0);
}

std::string OpenCLManager::kernelSettingsPath()
{
    return (QDir::homePath() + QStringLiteral("/Brivanto/kernel.ini")).toStdString();
}

bool OpenCLManager::kernelSpeedToSettings()
{
    const QString path = QString::fromStdString(kernelSettingsPath());
    QDir().mkpath(QFileInfo(path).absolutePath());
    SafeSettings file(path);
    for (const SKey& k : s_Keys) {
        const int* flag = k.kernel ? KQ_KernelBenchFlag(k.kernel) : &forceCPU_KQ_loaded;
        file.Settings().setValue(QString::fromLatin1(k.key), flag ? *flag : 0);
    }
    return file.Save();
}

bool OpenCLManager::kernelSpeedFromSettings()
{
    const QString path = QString::fromStdString(kernelSettingsPath());
    SafeSettings file(path);
    if (!file.Read()) return false;
    QSettings& settings = file.Settings();
    const unsigned long long loaded = (unsigned long long)ReadUnsigned(settings, "forceCPU_KQ_loaded") + 1;
    if (loaded > 19) {
        forceCPU_KQ_loaded = 0;
        return false;
    }
    forceCPU_KQ_loaded = (int)loaded;
    settings.setValue(QStringLiteral("forceCPU_KQ_loaded"), forceCPU_KQ_loaded);
    for (const SKey& k : s_Keys) {
        if (!k.kernel || std::strcmp(k.kernel, "KQ_calcPixelFastHDRabsdist") == 0) continue;
        if (int* flag = KQ_KernelBenchFlag(k.kernel)) *flag = ReadUnsigned(settings, k.key) ? 1 : 0;
    }
    file.Save();
    return true;
}
