# The programs in bin/.
