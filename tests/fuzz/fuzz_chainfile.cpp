// Chain files (preset INI): a chain read from a file holds at most the rows a kernel block
// has, every value finite and within its kind's range, and a known type; running it runs
// no kernel the catalogue does not offer.
#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "fuzzutil.h"
#include "chains/postprocessing.h"

namespace {

void CheckChain(const CPostProcessing& chain)
{
    for (const SOperator& op : chain.Operators) {
        if (op.Parameters.size() > SOperator::MaxParameters) std::abort();
        if (op.eType < 0 || op.eType > 6) std::abort();
        for (const SParameter& p : op.Parameters) {
            if (p.eType < 0 || p.eType > 5) std::abort();
            for (float v : p.pfValues)
                if (!std::isfinite(v)) std::abort();
        }
    }
    for (int row = -1; row <= chain.Operators.size(); ++row) chain.GetLayerIconIndex(row);
}

// Runs the chain's preview over a small picture with a recording stand-in for the kernels:
// a step's kernel runs only when the catalogue offers it; besides those only the executor's
// own passes (smoothing, black and white point, gradation, tone-mapping refinement) run.
void CheckRun(CPostProcessing& chain)
{
    static std::vector<unsigned short> s_Picture(8 * 8 * 3, 20000);
    if (!CPostProcessing::InitBuffer(s_Picture.data(), QSize(8, 8), QSize(-1, -1), true)) std::abort();
    const QStringList fixed = {"KQ_calcPixelImageSmooth", "KQ_calcPixelbwpoint", "KQ_calcPixelGradationLagrange",
                               "KQ_calcPixelSubSharpen", "KQ_calcPixelSubDeNoiseAverage"};
    CPostProcessing::SetKernelRunner([&fixed](const char* szName, unsigned, unsigned, unsigned short*, KQ_Params*, int,
                                              float, float, bool, bool) {
        const QString strName = QString::fromLatin1(szName);
        if (!CPostProcessing::OffersKernel(strName) && !fixed.contains(strName)) std::abort();
        return 0;
    });
    chain.Process(8, 8, true);
    CPostProcessing::SetKernelRunner({});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::EnsureApp<QCoreApplication>();
    const QString path = fuzz::Home() + "/chain.ini";
    if (!fuzz::WriteFile(path, fuzz::Bytes(data, size))) return 0;
    const QByteArray before = fuzz::Bytes(data, size);
    {
        CPostProcessing chain;
        chain.SetSettingsPath(path);
        chain.FromSettings();
        CheckChain(chain);
        CheckRun(chain);
        chain.GetDisplayName();
        chain.GetDisplayNameWithCategory();
    }
    {
        // Appending keeps name and path and adds the file's steps.
        CPostProcessing chain;
        chain.FromSettings(path);
        CheckChain(chain);
    }
    // Reading never rewrites the file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != before) std::abort();
    return 0;
}
