// The post-processing operator catalogue against the kernel registry: every kernel an operator
// names is a registered filter that runs on the processor (a 16-bit RGB picture in and out, not
// a weight map), and an operator of type "tonemapping" names exactly the tone-mapping rows.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <string>
#include <vector>

#include "kernels/KQ_calccl.h"

namespace {

struct SOperator {
    std::string name, kernel, type;
};

std::vector<SOperator> ReadCatalogue(const char* path)
{
    std::vector<SOperator> ops;
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) return ops;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("operator")) {
            const auto a = xml.attributes();
            ops.push_back({a.value("name").toString().toStdString(), a.value("kernel").toString().toStdString(),
                           a.value("type").toString().toStdString()});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return ops;
}

TEST(Catalogue, EveryOperatorKernelIsARegisteredFilterRow)
{
    const std::vector<SOperator> ops = ReadCatalogue(BRIVANTO_OPERATOR_CATALOGUE);
    ASSERT_GT(ops.size(), 50u) << BRIVANTO_OPERATOR_CATALOGUE;
    for (const SOperator& op : ops) {
        SCOPED_TRACE(op.name + " -> " + op.kernel);
        const KQ_KernelInfo* k = KQ_FindKernel(op.kernel.c_str());
        ASSERT_NE(k, nullptr) << "not in the registry";
        EXPECT_NE(k->entry, nullptr) << "no processor entry";
        EXPECT_FALSE(k->flags & KQ_KF_OPENCL_ONLY);
        EXPECT_FALSE(k->flags & KQ_KF_WEIGHT) << "a weight kernel writes a map, not a picture";
        EXPECT_EQ(k->srcBpp, 6);
        EXPECT_EQ(k->dstBpp, 6);
        EXPECT_EQ(op.type == "tonemapping", (k->flags & KQ_KF_TONEMAP) != 0) << "type " << op.type;
    }
}

}  // namespace
