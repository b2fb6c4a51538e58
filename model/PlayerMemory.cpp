// Storage for player objects. A league holds thousands of players of about 12.5 KB each, all
// made at start-up. They are carved out of large blocks that the system may back with huge
// pages, so that loading a league costs what reading its file costs rather than tens of
// thousands of page faults. A released place is reused by the next player; the blocks stay
// with the program for the next league it loads.

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "model/Player.h"

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kBlockBytes = 2 * kHugePage;
constexpr std::size_t kPlaceSize = sizeof(CPlayer);

class CPlayerMemory {
public:
    void* Allocate() {
        if (m_free.empty() && !AddBlock()) return nullptr;
        void* place = m_free.back();
        m_free.pop_back();
        return place;
    }

    bool Owns(const void* place) const {
        const auto* p = static_cast<const char*>(place);
        return std::any_of(m_blocks.begin(), m_blocks.end(),
                           [p](const char* block) { return p >= block && p < block + kBlockBytes; });
    }

    void Release(void* place) { m_free.push_back(place); }

private:
    bool AddBlock() {
        auto* block = static_cast<char*>(std::aligned_alloc(kHugePage, kBlockBytes));
        if (!block) return false;
        madvise(block, kBlockBytes, MADV_HUGEPAGE);  // only a hint: the block serves without it
        m_blocks.push_back(block);
        // Handed out from the lowest address up, so that consecutive players lie side by side.
        for (std::size_t i = kBlockBytes / kPlaceSize; i-- > 0;) m_free.push_back(block + i * kPlaceSize);
        return true;
    }

    std::vector<char*> m_blocks;
    std::vector<void*> m_free;
};

// Made with the first player and never destroyed: players may still be deleted while the
// program's statics are being torn down.
CPlayerMemory& Memory() {
    static auto* memory = new CPlayerMemory;
    return *memory;
}

}  // namespace

void* CPlayer::operator new(std::size_t size) {
    void* place = size == kPlaceSize ? Memory().Allocate() : nullptr;
    return place ? place : ::operator new(size);
}

void CPlayer::operator delete(void* place) {
    if (!place) return;
    if (Memory().Owns(place))
        Memory().Release(place);
    else
        ::operator delete(place);
}
