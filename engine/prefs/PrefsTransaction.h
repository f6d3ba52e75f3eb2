#pragma once

#include "engine/prefs/PrefsStore.h"

namespace engine {

// Makes the changes between its start and its end one durable write of the store, so that
// values which belong together (coins paid and the upgrade bought, gold banked and the best
// wave) reach the disk together or not at all: a kill in between leaves the file as it was
// before the transaction.
//
//   PrefsTransaction transaction(store);
//   store.SetString("save", record);
//   store.SetInt("last_run", serial);
//   const bool saved = transaction.Commit();
//
// The setters called meanwhile change the values in memory at once (readers see them) and
// return true. Commit writes once, if anything changed, and tells whether it reached the disk
// (a failure is handled as for a single write: logged, kept in memory, retried at the next
// write). A transaction that ends without Commit commits then. Transactions may nest; only
// the outermost one writes.
class PrefsTransaction {
public:
    explicit PrefsTransaction(PrefsStore& store) : _store(store) { _store.BeginBatch(); }
    ~PrefsTransaction() { Commit(); }
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

    bool Commit() {
        if (_done) return _saved;
        _done = true;
        _saved = _store.EndBatch();
        return _saved;
    }

private:
    PrefsStore& _store;
    bool _done = false;
    bool _saved = true;
};

}  // namespace engine
