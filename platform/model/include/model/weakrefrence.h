/*
 * Provides handles that can be tested after their object has died, because validity is looked up
 * by serial and never by touching the object. An object_container registers its object on
 * construction and hands out weak_refrence values through ref(). A weak_refrence consults the
 * registry on every access, and lock() turns it into real shared ownership. A strong_refrence adds
 * and removes a use on the object's counter but does not keep the object alive.
 */
#pragma once
// Handles to the referable model objects (inputs, outputs, materials, PGM and PVW).
//
// weak_refrence<T> is a trivially copyable 16-byte handle {object pointer, serial}; it
// may be copied bit for bit. It yields its object only while the object is alive,
// which a process-wide registry of serials tells. object_container<T> owns an object;
// strong_refrence<T> is a handle that also counts one use on the object's counter.

#include <model/model_global.h>
#include <model/refrencecounter.h>

#include <QHashFunctions>

#include <memory>
#include <type_traits>
#include <utility>

namespace Strell {

namespace Registry {
// Ownership enters the registry as a weak_ptr, so being registered does not prolong an object's
// life.
MODEL_EXPORT quint64 add(const std::weak_ptr<void>& owner);
MODEL_EXPORT void remove(quint64 serial);
MODEL_EXPORT bool contains(quint64 serial);
MODEL_EXPORT std::shared_ptr<void> lock(quint64 serial);
MODEL_EXPORT int size();
} // namespace Registry

// Base of every object a weak_refrence can point to.
class MODEL_EXPORT Referable
{
public:
    Referable();
    Referable(const Referable&);
    // Deliberately copies nothing: serial and counter belong to the object's identity, so
    // assigning one object to another must leave existing handles and counted uses with their own
    // object.
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable();

    quint64 refrenceSerial() const { return m_serial; }
    RefrenceCounter* refrenceCounter() const { return m_counter; }

    // Registers an owned object once; object_container and fromShared call it.
    static void registerOwner(const std::shared_ptr<Referable>& owner);

private:
    quint64 m_serial = 0;
    RefrenceCounter* m_counter;
};

template<class T>
class weak_refrence
{
public:
    weak_refrence() = default;
    // Accepts only pointer types that convert implicitly, such as derived to base. The serial is
    // carried over, so both handles still stand for the same object.
    template<class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
    weak_refrence(const weak_refrence<U>& other) : m_pObject(other.m_pObject), m_nSerial(other.m_nSerial)
    {
    }

    // Registration comes before the serial is read, since an object starts with serial 0. An empty
    // pointer gives a null handle.
    static weak_refrence fromShared(const std::shared_ptr<T>& object)
    {
        weak_refrence ref;
        if (object) {
            Referable::registerOwner(std::static_pointer_cast<Referable>(object));
            ref.m_pObject = object.get();
            ref.m_nSerial = object->refrenceSerial();
        }
        return ref;
    }

    // Tells only whether a pointer was ever set. After the object dies the handle is expired but
    // still not null.
    bool isNull() const { return m_pObject == nullptr; }
    bool expired() const { return !m_pObject || !Registry::contains(m_nSerial); }
    bool isValid() const { return !expired(); }
    explicit operator bool() const { return isValid(); }

    // The raw pointer is checked at this moment only and owns nothing; use lock() where the object
    // must survive the following code.
    T* data() const { return expired() ? nullptr : m_pObject; }
    T* get() const { return data(); }
    T* operator->() const { return data(); }
    // Requires a valid handle, because data() is null for an expired one.
    T& operator*() const { return *data(); }

    std::shared_ptr<T> lock() const
    {
        if (!m_pObject)
            return {};
        std::shared_ptr<void> owner = Registry::lock(m_nSerial);
        // The aliasing constructor shares ownership with the registered owner while pointing at
        // m_pObject, so no cast from void is needed.
        return owner ? std::shared_ptr<T>(owner, m_pObject) : std::shared_ptr<T>();
    }

    RefrenceCounter* counter() const
    {
        T* object = data();
        return object ? object->refrenceCounter() : nullptr;
    }

    quint64 serial() const { return m_nSerial; }

    // Compares serials alone, so two default handles are equal (0 and 0) and a handle still
    // matches its copies after the object has died.
    bool operator==(const weak_refrence& other) const { return m_nSerial == other.m_nSerial; }
    bool operator!=(const weak_refrence& other) const { return m_nSerial != other.m_nSerial; }

private:
    template<class U>
    friend class weak_refrence;

    T* m_pObject = nullptr;
    quint64 m_nSerial = 0;
};

// Hashes the same serial that equality uses, so a key can still be found and removed from a hash
// after its object is gone.
template<class T>
inline uint qHash(const weak_refrence<T>& ref, uint seed = 0)
{
    return ::qHash(ref.serial(), seed);
}

template<class T>
class object_container
{
public:
    object_container() = default;
    explicit object_container(std::shared_ptr<T> object) : m_object(std::move(object))
    {
        if (m_object)
            Referable::registerOwner(std::static_pointer_cast<Referable>(m_object));
    }

    template<class... Args>
    static object_container create(Args&&... args)
    {
        return object_container(std::make_shared<T>(std::forward<Args>(args)...));
    }

    T* operator->() const { return m_object.get(); }
    T* get() const { return m_object.get(); }
    const std::shared_ptr<T>& shared() const { return m_object; }
    weak_refrence<T> ref() const { return weak_refrence<T>::fromShared(m_object); }
    bool isNull() const { return !m_object; }

private:
    std::shared_ptr<T> m_object;
};

template<class T>
class strong_refrence
{
public:
    static constexpr const char* kKind = "Strell::strong_refrence";

    strong_refrence() = default;
    strong_refrence(const weak_refrence<T>& ref) : m_ref(ref) { acquire(); }
    strong_refrence(const strong_refrence& other) : m_ref(other.m_ref) { acquire(); }
    // The old object loses its use before the new one gains it: with one use each on A and B,
    // assigning B's reference to A's leaves 0 and 2. The self check avoids a needless drop to zero
    // in between.
    strong_refrence& operator=(const strong_refrence& other)
    {
        if (this != &other) {
            release();
            m_ref = other.m_ref;
            acquire();
        }
        return *this;
    }
    // Declaring the destructor and copy operations suppresses implicit moves, so a move is a
    // counted copy followed by this release.
    ~strong_refrence() { release(); }

    operator weak_refrence<T>() const { return m_ref; }
    weak_refrence<T> weak() const { return m_ref; }
    T* data() const { return m_ref.data(); }
    T* get() const { return m_ref.data(); }
    bool isNull() const { return m_ref.isNull(); }
    bool expired() const { return m_ref.expired(); }
    bool operator==(const strong_refrence& other) const { return m_ref == other.m_ref; }
    bool operator!=(const strong_refrence& other) const { return m_ref != other.m_ref; }

private:
    void acquire()
    {
        if (RefrenceCounter* c = m_ref.counter())
            c->increase(kKind);
    }
    // Does nothing when the object has already died, as counter() is then null.
    void release()
    {
        if (RefrenceCounter* c = m_ref.counter())
            c->decrease(kKind);
    }

    weak_refrence<T> m_ref;
};

} // namespace Strell
