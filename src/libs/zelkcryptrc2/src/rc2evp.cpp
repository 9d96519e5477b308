#include "rc2evp.h"

#include <QDebug>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/provider.h>

#include <mutex>

namespace {

struct Rc2Context
{
    OSSL_LIB_CTX *libctx = nullptr;
    EVP_CIPHER *ecb = nullptr;
    EVP_CIPHER *cbc = nullptr;
    bool ok = false;
};

// Created once and kept for the life of the process: the provider modules must stay
// loaded while any cipher fetched from them may still be in use.
const Rc2Context &context()
{
    static Rc2Context ctx;
    static std::once_flag once;
    std::call_once(once, [] {
        ctx.libctx = OSSL_LIB_CTX_new();
        if (ctx.libctx && OSSL_PROVIDER_load(ctx.libctx, "legacy")
            && OSSL_PROVIDER_load(ctx.libctx, "default")) {
            ctx.ecb = EVP_CIPHER_fetch(ctx.libctx, "RC2-ECB", nullptr);
            ctx.cbc = EVP_CIPHER_fetch(ctx.libctx, "RC2-CBC", nullptr);
        }
        ctx.ok = ctx.ecb && ctx.cbc;
        if (!ctx.ok)
            qCritical().noquote()
                << "CryptRc2: RC2 is not available: OpenSSL's legacy provider could not be loaded; program files cannot be deciphered";
    });
    return ctx;
}

} // namespace

bool Rc2Evp::available()
{
    return context().ok;
}

Rc2Evp::Rc2Evp(Mode mode, const QByteArray &key, bool encrypt)
    : m_mode(mode)
{
    const Rc2Context &ctx = context();
    if (!ctx.ok || key.isEmpty())
        return;
    EVP_CIPHER_CTX *c = EVP_CIPHER_CTX_new();
    if (!c)
        return;
    size_t keyLength = size_t(key.size());
    unsigned int keyBits = unsigned(key.size()) * 8;
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_size_t(OSSL_CIPHER_PARAM_KEYLEN, &keyLength),
        OSSL_PARAM_construct_uint(OSSL_CIPHER_PARAM_RC2_KEYBITS, &keyBits),
        OSSL_PARAM_construct_end(),
    };
    const unsigned char zeroIv[8] = {};
    const bool ok = EVP_CipherInit_ex2(c, mode == Mode::Ecb ? ctx.ecb : ctx.cbc, nullptr, nullptr,
                                       encrypt ? 1 : 0, params)
        && EVP_CIPHER_CTX_set_padding(c, 0)
        && EVP_CipherInit_ex2(c, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                              mode == Mode::Cbc ? zeroIv : nullptr, encrypt ? 1 : 0, nullptr);
    if (!ok) {
        EVP_CIPHER_CTX_free(c);
        return;
    }
    m_ctx = c;
}

Rc2Evp::~Rc2Evp()
{
    EVP_CIPHER_CTX_free(m_ctx);
}

bool Rc2Evp::run(unsigned char *buffer, int length, const QByteArray &iv)
{
    if (!m_ctx || length < 0 || length % 8 != 0)
        return false;
    if (length == 0)
        return true;
    if (m_mode == Mode::Cbc) {
        if (iv.size() != 8
            || !EVP_CipherInit_ex2(m_ctx, nullptr, nullptr,
                                   reinterpret_cast<const unsigned char *>(iv.constData()), -1, nullptr))
            return false;
    }
    int out = 0;
    return EVP_CipherUpdate(m_ctx, buffer, &out, buffer, length) && out == length;
}
