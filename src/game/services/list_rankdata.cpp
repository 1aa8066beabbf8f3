/*
 * Fills one leaderboard row from its five values and keeps the avatar right while downloads come
 * and go. Set_RankData writes the texts, then shows the guest picture at once or starts
 * GetFBPicture, whose callback swaps in the real picture later. Two guards decide whether a late
 * answer still counts: the shared alive_ flag and the download_ number. The row holds at most one
 * picture store key at a time.
 */
#include "game/services/list_rankdata.h"

#include "engine/ui/picture_store.h"
#include "platform/http_client.h"

namespace pawspa {

// Callbacks keep their own copy of the alive_ pointer, so they can still read false after the row
// is gone.
void List_RankData::on_destroy() {
  *alive_ = false;
  release_picture();
}

// Clearing the key makes a second call do nothing, so one key is never given back twice.
void List_RankData::release_picture() {
  if (picture_key_.empty()) return;
  engine::picture_store(world()).release(picture_key_);
  picture_key_.clear();
}

// Copies data only: the labels and the avatar keep their old look until Set_RankData runs.
void List_RankData::Copy_From(const List_RankData& o) {
  backendId = o.backendId;
  rank_no = o.rank_no;
  avataUrl = o.avataUrl;
  rank_name = o.rank_name;
  rank_honor = o.rank_honor;
}

void List_RankData::show_avatar(const std::string& sprite, double scale) {
  if (!Rank_avata) return;
  Rank_avata->set_sprite(sprite);
  Rank_avata->object().transform().local_scale = {scale, scale, 0};
}

void List_RankData::show_guest() {
  release_picture();
  show_avatar(Guest_Avata, kGuestScale);
}

void List_RankData::Set_RankData() {
  // 1. The texts; the name is another player's and never read as markup.
  if (T_Rank_name) {
    T_Rank_name->rich = false;
    T_Rank_name->set_text(rank_name);
  }
  if (T_Rank_no) T_Rank_no->set_text(std::to_string(rank_no));
  if (T_Rank_honor) T_Rank_honor->set_text("<sprite=0>" + std::to_string(rank_honor));
  // 2. A medal for the first three.
  const bool medal = rank_no >= 1 && rank_no <= 3;
  if (T_Rank_no) T_Rank_no->object().set_active(!medal);
  if (Rank_Icon) {
    Rank_Icon->object().set_active(medal);
    // The medal test keeps the index in range: rank 1 reads sprite 0 and rank 3 reads sprite 2.
    if (medal) Rank_Icon->set_sprite(Rank_Icon_Sprites[static_cast<std::size_t>(rank_no - 1)]);
  }
  // 3. The avatar.
  if (avataUrl != kGuest) {
    GetFBPicture();
  } else {
    ++download_;  // a download still running no longer counts
    downloading_ = false;
    show_guest();
  }
}

void List_RankData::GetFBPicture() {
  engine::World& w = world();
  auto* client = w.service<platform::HttpClient>();
  const int id = ++download_;  // a later call supersedes an earlier download
  if (!client) {
    w.log().warning("avatar not downloaded: no web client");
    show_guest();
    return;
  }
  downloading_ = true;
  platform::HttpRequest request;
  request.url = avataUrl;
  request.max_body = platform::HttpClient::kPictureBodyCap;
  client->send(std::move(request), [this, alive = alive_, id](const platform::HttpResponse& r) {
    // The flag comes first because download_ is a member of the row. If download 1 is running when
    // download 2 starts, the answer to 1 leaves here without touching downloading_, which by then
    // describes download 2.
    if (!*alive || id != download_) return;
    downloading_ = false;
    engine::World& w = world();
    if (!r.ok()) {
      w.log().warning("avatar download failed: " + (r.error.empty() ? "status " + std::to_string(r.status) : r.error));
      show_guest();
      return;
    }
    auto key = engine::picture_store(w).add(r.body);
    if (!key) {
      w.log().warning("avatar download failed: not a PNG or JPEG picture of a usable size");
      show_guest();
      return;
    }
    release_picture();
    picture_key_ = *key;
    show_avatar(*key, kPictureScale);
  });
}

void List_RankData::GetAccountInfo(const std::string& player_id) {
  auto* backend = world().service<platform::GameBackend>();
  if (!backend) return;
  backend->get_account_info(
      player_id,
      [this, alive = alive_](const platform::AccountInfo& info) {
        if (*alive) Accountinforesult(info);
      },
      [this, alive = alive_](const platform::BackendError& e) {
        if (*alive) OnError(e);
      });
}

void List_RankData::Accountinforesult(const platform::AccountInfo& info) {
  FB_Id = info.social_id;
  world().log().info("FB_ID : " + FB_Id);
}

void List_RankData::OnError(const platform::BackendError& error) { world().log().warning(error.report()); }

}  // namespace pawspa
