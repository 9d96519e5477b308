#pragma once

#include <QByteArray>

struct evp_cipher_ctx_st;

// RC2 block operations through OpenSSL's EVP interface. OpenSSL 3 keeps RC2 in its
// legacy provider, which this library loads (with the default provider) into an
// OpenSSL library context of its own, so the process-wide providers stay untouched.
// Keys are scheduled with 8 x key length effective bits; EVP padding is off, so the
// callers pass whole 8-byte blocks only.
class Rc2Evp
{
public:
    enum class Mode { Ecb, Cbc };

    // An unusable context (no legacy provider, bad key) makes every run() fail.
    Rc2Evp(Mode mode, const QByteArray &key, bool encrypt);
    ~Rc2Evp();
    Rc2Evp(const Rc2Evp &) = delete;
    Rc2Evp &operator=(const Rc2Evp &) = delete;

    bool isValid() const { return m_ctx != nullptr; }
    // Enciphers or deciphers `length` bytes (a multiple of 8) in place; CBC restarts
    // from `iv` on every call.
    bool run(unsigned char *buffer, int length, const QByteArray &iv = QByteArray());

    // Whether RC2 can be used at all (the legacy provider loaded). The first failure is
    // logged once per process.
    static bool available();

private:
    evp_cipher_ctx_st *m_ctx = nullptr;
    Mode m_mode;
};
