-- The assistant in her Festival jumper, from the bunting on: her lines then name these moods "spec:".
require "kit.cast.portraits"("Ruvora", {variant = "Festival"})
