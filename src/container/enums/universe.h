/*
 * Carries the change action and state of an owner history, and the origin of texture coordinates,
 * between framework and record. The first two are passed on by number within a range; the origin
 * is mapped by name.
 */
#pragma once

#include <zyn/aec_history.h>
#include <zyn/universe.h>

#include "container/conversions.h"
#include "zynx_iuniverse.pb.h"

namespace ZYN {

inline ZYNX::PBOwnerHistoryData::PBChangeActionType ConvertZYNChangeActionToPBChangeActionType(
    OwnerHistoryData::ChangeActionEnum action) {
  using Record = ZYNX::PBOwnerHistoryData;
  // NotDefined is the top of the range and so is kept; a number beyond it becomes Added.
  return KeepInRangeOrAssert<Record::PBChangeActionType>(action, Record::NotDefined, Record::Added);
}
inline OwnerHistoryData::ChangeActionEnum ConvertPBChangeActionTypeToZYNChangeAction(
    ZYNX::PBOwnerHistoryData::PBChangeActionType action) {
  using Action = OwnerHistoryData::ChangeActionEnum;
  // The bounds are the framework's own constants here and the record's when writing, so the two
  // enums must end at the same number.
  return KeepInRangeOrAssert<Action>(action, Action::kNotDefined, Action::kAdded);
}

inline ZYNX::PBOwnerHistoryData::PBStateType ConvertZYNStateToPBStateType(
    OwnerHistoryData::StateEnum state) {
  using Record = ZYNX::PBOwnerHistoryData;
  return KeepInRangeOrAssert<Record::PBStateType>(state, Record::ReadWriteLocked, Record::Locked);
}
inline OwnerHistoryData::StateEnum ConvertPBStateTypeToZYNState(
    ZYNX::PBOwnerHistoryData::PBStateType state) {
  using State = OwnerHistoryData::StateEnum;
  return KeepInRangeOrAssert<State>(state, State::kReadWriteLocked, State::kLocked);
}

// The two sides number these differently.
inline ZYNX::PBIUniverse::TextureUVOriginType ConvertZYNTextureUVOriginToPBTextureUVOriginType(
    IUniverse::TextureUVOriginTypeEnum origin) {
  // Compared by name, since a cast would carry the wrong number across. Whatever is not kTopLeft
  // becomes BOTTOM_LEFT.
  return origin == IUniverse::TextureUVOriginTypeEnum::kTopLeft ? ZYNX::PBIUniverse::TOP_LEFT
                                                                : ZYNX::PBIUniverse::BOTTOM_LEFT;
}
inline IUniverse::TextureUVOriginTypeEnum ConvertPBTextureUVOriginTypeToZYNTextureUVOrigin(
    ZYNX::PBIUniverse::TextureUVOriginType origin) {
  return origin == ZYNX::PBIUniverse::TOP_LEFT ? IUniverse::TextureUVOriginTypeEnum::kTopLeft
                                               : IUniverse::TextureUVOriginTypeEnum::kBottomLeft;
}

}  // namespace ZYN
