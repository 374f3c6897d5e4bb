// the envelope window
