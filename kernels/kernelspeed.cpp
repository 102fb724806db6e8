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
#include <memory>

#include "calc/safefile.h"
#include "kernels/KQ_calccl.h"

extern "C" {
int forceCPU_KQ_loaded = 0;
}

namespace {

// The flags are stored as 0 or 1; anything else in the file (the file is outside input)
// reads as "processor faster" only when it is a positive number.
unsigned ReadUnsigned(const QSettings& s, const char* key)
{
    bool ok = false;
    const qulonglong v = s.value(QString::fromLatin1(key)).toString().trimmed().toULongLong(&ok);
    if (!ok) return 0;
    return v > 0xffffffffull ? 0xffffffffu : (unsigned)v;
}

// Controls of a measured run: every slider, knot and colour off its neutral value, so that no
// run is skipped as neutral; a weight kernel gets a radius of one pixel.
void MeasureControls(const KQ_KernelInfo& k, KQ_Params& p)
{
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 16; ++j) p.p[i][j] = 0.3f + 0.04f * (float)i + 0.02f * (float)j;
        for (int n = 0; n < 6; ++n) {
            p.p[i][2 * n] = 0.2f * (float)n;
            p.p[i][2 * n + 1] = 0.1f + 0.15f * (float)n;
        }
        p.p[i][0] = 0.6f - 0.03f * (float)i;
    }
    if (k.flags & KQ_KF_WEIGHT) p.p[0][0] = 0.02f;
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

    // Every row with a benchmark key, in registry order; a weight kernel writes a map and
    // copies its buffers both ways, as the fusion does.
    for (int i = 0; i < KQ_KernelCount(); ++i) {
        const KQ_KernelInfo& row = *KQ_KernelAt(i);
        if (!row.benchKey || (row.flags & KQ_KF_BENCH_UNMEASURED)) continue;
        MeasureControls(row, k);
        const bool weight = (row.flags & KQ_KF_WEIGHT) != 0;
        const bool cpu = checkKernelSpeed(row.name, N, N, s, d, row.srcBpp, row.dstBpp, &k, weight, weight,
                                          weight ? 0.0 : copy);
        if (!weight) releasePersistentBuffers();
        *KQ_KernelBenchFlag(row.name) = cpu ? 1 : 0;
    }
    KQ_UI_SetCalcForceMode(0);
}

std::string OpenCLManager::kernelSettingsPath()
{
    return (QDir::homePath() + QStringLiteral("/Brivanto/kernel.ini")).toStdString();
}

bool OpenCLManager::kernelSpeedToSettings()
{
    const QString path = QString::fromStdString(kernelSettingsPath());
    SafeFile::MakeFolders(QFileInfo(path).absolutePath());
    SafeSettings file(path);
    file.Settings().setValue(QStringLiteral("forceCPU_KQ_loaded"), forceCPU_KQ_loaded);
    for (int i = 0; i < KQ_KernelCount(); ++i) {
        const KQ_KernelInfo& row = *KQ_KernelAt(i);
        if (row.benchKey) file.Settings().setValue(QString::fromLatin1(row.benchKey), *KQ_KernelBenchFlag(row.name));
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
    for (int i = 0; i < KQ_KernelCount(); ++i) {
        const KQ_KernelInfo& row = *KQ_KernelAt(i);
        if (row.benchKey && !(row.flags & KQ_KF_BENCH_UNLOADED))
            *KQ_KernelBenchFlag(row.name) = ReadUnsigned(settings, row.benchKey) ? 1 : 0;
    }
    file.Save();
    return true;
}
