/*
 * Answers which ids are discovered through two functions given by the caller, and keeps the
 * answers in memory, negative ones included. Discover builds on Contains, which leaves an entry
 * for the id.
 */
#include "heist/pets/pet_index_progress.hpp"

#include "services/text/blanks.hpp"

#include <stdexcept>

namespace {

std::string DiscoveryKey(std::string_view id)
{
    return std::string(PetIndexProgress::KeyPrefix).append(id);
}

} // namespace

PetIndexProgress::PetIndexProgress(ReadFlag read, WriteFlag write) : read(std::move(read)), write(std::move(write))
{
    // The parameters of the same name have been moved from, so the members must be tested.
    if (!this->read)
        throw std::invalid_argument("PetIndexProgress needs a 'read' function");
    if (!this->write)
        throw std::invalid_argument("PetIndexProgress needs a 'write' function");
}

bool PetIndexProgress::Contains(std::string_view id) const
{
    if (IsBlank(id))
        return false;
    const auto cached = known.find(id);
    return (cached != known.end() ? cached : known.emplace(id, read(DiscoveryKey(id))).first)->second;
}

bool PetIndexProgress::Discover(std::string_view id)
{
    if (IsBlank(id) || Contains(id))
        return false;
    // Writing comes first: if it throws, the id still counts as undiscovered here.
    write(DiscoveryKey(id));
    known.find(id)->second = true;
    return true;
}
