// The one way the floors below the main window reach the program: each host interface (the
// series' window services, the post-processing engine's, the preview's, the widget kit's) has
// one slot here. The main window installs itself for every interface when it is built and
// removes itself when it goes; tests install their stand-ins the same way. Without a host
// Host<I>() is null and the caller does without.
//
// The slot is atomic, so installing, removing and reading are safe from any thread; which
// methods of a host may be called off the GUI thread is each interface's own promise.
#pragma once

#include <atomic>
#include <tuple>
#include <type_traits>

namespace hosts_detail {

template <class IFace>
struct SSlot {
    static_assert(std::is_class_v<IFace>, "a host slot holds an interface");
    static inline std::atomic<IFace*> s_pHost{nullptr};
};

}  // namespace hosts_detail

// The installed host of IFace, or null.
template <class IFace>
IFace* Host()
{
    return hosts_detail::SSlot<IFace>::s_pHost.load(std::memory_order_acquire);
}

// Makes pHost the host of IFace in place of any other; null empties the slot. The interface
// is always named, never deduced from the object.
template <class IFace>
void InstallHost(std::type_identity_t<IFace>* pHost)
{
    hosts_detail::SSlot<IFace>::s_pHost.store(pHost, std::memory_order_release);
}

// Empties the slot of IFace if pHost is still its host; a host installed since stays.
// True when it removed pHost.
template <class IFace>
bool RemoveHost(std::type_identity_t<IFace>* pHost)
{
    IFace* pExpected = pHost;
    return pHost && hosts_detail::SSlot<IFace>::s_pHost.compare_exchange_strong(pExpected, nullptr,
                                                                               std::memory_order_acq_rel);
}

// One object installed as the host of each interface named, for as long as this lives: a
// member of the object, or a local of a test.
template <class... IFaces>
class CHostInstallation {
public:
    template <class THost>
    explicit CHostInstallation(THost* pHost)
    {
        // Plain assignment: only a conversion to a base the object really has compiles.
        ((std::get<IFaces*>(m_Hosts) = pHost), ...);
        (InstallHost<IFaces>(std::get<IFaces*>(m_Hosts)), ...);
    }
    ~CHostInstallation() { (RemoveHost<IFaces>(std::get<IFaces*>(m_Hosts)), ...); }

    CHostInstallation(const CHostInstallation&) = delete;
    CHostInstallation& operator=(const CHostInstallation&) = delete;

private:
    std::tuple<IFaces*...> m_Hosts;
};
