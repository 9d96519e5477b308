// Deciphering a 64 MB program file next to a plain read of the same file; the
// counter "ratio" is the decipher time over the read time of the same repetition.
#include <zelkcryptrc2/cryptrc2.h>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kSize = 64 * 1024 * 1024;

void BM_DecipherVersusRead(benchmark::State &state)
{
    QTemporaryDir dir;
    QByteArray plain(kSize, '\0');
    for (int i = 0; i < kSize; ++i)
        plain[i] = char(i * 7);
    QByteArray cipher;
    CryptRc2 rc2;
    rc2.encryptFileForm(plain, &cipher);
    const QString in = dir.filePath("program.bin");
    QFile file(in);
    file.open(QIODevice::WriteOnly);
    file.write(cipher);
    file.close();
    double read = 0, decipher = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QFile f(in);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
        f.close();
        const qint64 readNs = t.nsecsElapsed();
        t.restart();
        const bool ok = rc2.ReadFileToEncryptOrDecrypt(in, dir.filePath("program.bin_dn"), CryptRc2::DECRYPT, CryptRc2::CBC);
        const qint64 decipherNs = t.nsecsElapsed();
        if (!ok)
            state.SkipWithError("decipher failed");
        read += double(readNs);
        decipher += double(decipherNs);
    }
    state.counters["ratio"] = read > 0 ? decipher / read : 0;
    state.SetBytesProcessed(state.iterations() * qint64(kSize));
}

} // namespace

BENCHMARK(BM_DecipherVersusRead)->Unit(benchmark::kMillisecond)->Iterations(3);
