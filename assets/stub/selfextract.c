/* Stands in for the packer's self-extracting stub, which comes with the packer: a Windows program of
   our own that carries the icon the publish dialog replaces. It does nothing when run. */
int main(void)
{
    return 0;
}
